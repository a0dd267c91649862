#pragma once

#include <QWidget>

#include "client/core/protocol/replies.h"

namespace ryx {

// The pages of the properties sheet that only show what they are given.

class CPropsGeneralTab : public QWidget {
    Q_OBJECT

public:
    explicit CPropsGeneralTab(const ItemProperties& file);
};

class CPropsCheckoutTab : public QWidget {
    Q_OBJECT

public:
    explicit CPropsCheckoutTab(const std::vector<CheckOutEntry>& checkOuts);
};

class CPropsLinksTab : public QWidget {
    Q_OBJECT

public:
    explicit CPropsLinksTab(const ItemProperties& file);
};

class CPropsGeneralProjTab : public QWidget {
    Q_OBJECT

public:
    explicit CPropsGeneralProjTab(const ItemProperties& project);
};

}  // namespace ryx
