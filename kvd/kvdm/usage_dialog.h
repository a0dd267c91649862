#pragma once

#include <QDialog>
#include <QStringList>

namespace kvdm {

// The synopsis, and below it what was wrong with the command line or, when nothing was, the help text.
class UsageDialog : public QDialog {
    Q_OBJECT

public:
    UsageDialog(const QStringList& messages, const QStringList& tokens, QWidget* parent);
};

}  // namespace kvdm
