#include "kvd/kvdmgui/window/prompts.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QTreeView>

namespace kvdmgui {
namespace {

constexpr QSize kChooserSize(860, 520);
// The window manager's icon and buttons beside a title.
constexpr int kTitleBarExtras = 120;

QMessageBox::StandardButton Show(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                                 QMessageBox::StandardButtons buttons = QMessageBox::Ok) {
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    // A short question would make the box narrower than its title, which the window manager then cuts.
    QFont titleFont = box.font();
    titleFont.setBold(true);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int least = QFontMetrics(titleFont).horizontalAdvance(title) + kTitleBarExtras;
        grid->addItem(new QSpacerItem(least, 0), grid->rowCount(), 0, 1, grid->columnCount());
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString ErrorTitle() {
    return QObject::tr("Quenmarrow Kolvane - Error");
}

QString ChooserTitle(const QString& panelName) {
    return QObject::tr("Quenmarrow Kolvane - Select %1").arg(panelName);
}

// Qt's own chooser leaves its columns too narrow for their texts, and the room at their right empty.
void FitColumns(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>("treeView");
    if (!view) return;
    QHeaderView& header = *view->header();
    const QFontMetrics metrics = view->fontMetrics();
    const QString samples[] = {"1023.9 KiB", "plain text document", "29 Dec 2026 16:25:37"};
    for (int section = 1; section <= 3; ++section) {
        header.resizeSection(section, metrics.horizontalAdvance(samples[section - 1]) + 3 * metrics.averageCharWidth());
    }
    header.setStretchLastSection(false);
    header.setSectionResizeMode(0, QHeaderView::Stretch);
}

std::optional<QString> Run(QFileDialog& dialog, const QString& name) {
    dialog.setObjectName(name);
    dialog.resize(kChooserSize);
    FitColumns(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}  // namespace

QString PanelName(int panel, int panelCount) {
    if (panel == 0) return QObject::tr("Left Panel");
    return panel == panelCount - 1 ? QObject::tr("Right Panel") : QObject::tr("Center Panel");
}

void ShowError(QWidget* parent, const QString& text) {
    Show(parent, QMessageBox::Critical, ErrorTitle(), text);
}

void ShowNotice(QWidget* parent, const QString& text, QMessageBox::Icon icon) {
    Show(parent, icon, QObject::tr("Quenmarrow Kolvane - Notice"), text);
}

bool AskToReviewEncodings(QWidget* parent, const QString& problem) {
    const QString text = QObject::tr(
        "There is a problem with your character encoding settings.\n%1\n\n"
        "Would you like to review your settings and try again?");
    return Show(parent, QMessageBox::Critical, ErrorTitle(), text.arg(problem), QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

QMessageBox::StandardButton AskToSaveChanges(QWidget* parent, const QString& panelName) {
    return Show(parent, QMessageBox::Question, QObject::tr("Quenmarrow Kolvane - Save Changes"),
                QObject::tr("Save changes to %1?").arg(panelName),
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

std::optional<PanelSpec> ChooseFileToOpen(QWidget* parent, const QString& panelName, PanelSpec suggestion) {
    QFileDialog dialog(parent, ChooserTitle(panelName), suggestion.pathname);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The desktop's own chooser has no room for the check box.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* readOnly = new QCheckBox(QObject::tr("Open as &read-only"), &dialog);
    readOnly->setObjectName("readOnly");
    readOnly->setChecked(suggestion.readOnly);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) grid->addWidget(readOnly, grid->rowCount(), 1);

    const auto chosen = Run(dialog, "openFileDialog");
    if (!chosen) return std::nullopt;
    suggestion.pathname = *chosen;
    suggestion.readOnly = readOnly->isChecked();
    return suggestion;
}

std::optional<QString> ChooseFileToSave(QWidget* parent, const QString& panelName, const QString& suggestion) {
    QFileDialog dialog(parent, ChooserTitle(panelName));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(QFileInfo(suggestion).absoluteFilePath());
    return Run(dialog, "saveFileDialog");
}

std::optional<QString> ChooseFolder(QWidget* parent, const QString& panelName, const QString& start) {
    QFileDialog dialog(parent, ChooserTitle(panelName), start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::ReadOnly);
    return Run(dialog, "folderDialog");
}

}  // namespace kvdmgui
