#pragma once

class QWidget;

namespace kvdm {

// Opens the guide that lies beside the program.
void ShowHelpContents(QWidget* parent);
void ShowAboutBox(QWidget* parent);

}  // namespace kvdm
