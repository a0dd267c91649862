#pragma once

#include "kvd/kvdmgui/options/options_page.h"

namespace kvdmgui {

class FolderComparisonsPage : public OptionsPage {
public:
    FolderComparisonsPage();
};

class FolderFiltersPage : public OptionsPage {
public:
    FolderFiltersPage();
};

class FolderColorsPage : public OptionsPage {
public:
    FolderColorsPage();
};

class FileComparisonsPage : public OptionsPage {
public:
    FileComparisonsPage();
};

class FileDisplayPage : public OptionsPage {
public:
    FileDisplayPage();

private:
    QLayout* MakeTabWidths();
    QLayout* MakeTextSizes();
};

class FileColorsPage : public OptionsPage {
public:
    FileColorsPage();
};

class CharacterEncodingsPage : public OptionsPage {
public:
    CharacterEncodingsPage();
};

}  // namespace kvdmgui
