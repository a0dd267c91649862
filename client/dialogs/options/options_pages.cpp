#include "client/dialogs/options/options_pages.h"

#include <limits>

#include <QRegularExpressionValidator>

#include "client/core/text.h"
#include "client/dialogs/controls/value_fields.h"
#include "platform/settings_file.h"

namespace ryx {
namespace {

constexpr int kMostRefreshMinutes = 1000;
constexpr int kMostKeepAliveMinutes = std::numeric_limits<int>::max() / 60'000;  // What a timer can count.
constexpr int kMostStatusLines = 500'000;

// Tells an IDE which provider to load.
constexpr char kProviderKey[] = "ProviderRegKey";
constexpr char16_t kOurProvider[] = uR"(Software\Telvaro\Telvaro)";
constexpr char16_t kStockProvider[] = uR"(Software\Microsoft\SourceSafe)";

platform::SettingsFile ProviderRegistration() {
    return {"Telvaro", "SourceCodeControlProvider"};
}

}  // namespace

CGeneralTab::CGeneralTab(CRyxApp& app) : OptionsPage(tr("General"), app.settings) {
    QCheckBox* compression = AddCheckBox("useCompression", tr("&Use compression for data transfers"), kUseCompression);
    compression->setEnabled(app.capabilities.compression);

    QCheckBox* keepAlive = AddCheckBox("sendKeepAlive", tr("&Send Keep-Alive signal"), kSendKeepAlive);
    QSpinBox* minutes = AddNumber("keepAliveMinutes", kKeepAliveMinutes, kMostKeepAliveMinutes);
    QLabel* every = Label(tr("every"));
    QLabel* unit = Label(tr("minutes"));
    QBoxLayout* keepAliveRow = Row({keepAlive, every, minutes, unit, Stretch()});
    EnableWith(keepAlive, {every, minutes, unit});
    RequirePeriod(kSendKeepAlive, kKeepAliveMinutes);

    if (IsClient()) {
        QComboBox* doubleClick =
            AddChoice("doubleClick", kDoubleClickFiles, {word::kAsk, word::kEditFile, word::kViewFile});
        setLayout(Column({AddCheckBox("recurseProjects", tr("A&ct on projects recursively"), kRecurseProjects),
                          compression, keepAliveRow, AddDefaultProviderBox(),
                          Form({{tr("Double-click on a &file:"), doubleClick}}), Stretch()}));
    } else {
        QComboBox* output = AddChoice("statusMessages", kOutputStatusMessages,
                                      {word::kNoStatusMessages, word::kThroughTheIde, word::kUsingPopupDialogs});
        setLayout(Column({AddCheckBox("autoConnect", tr("&Always connect to last server"), kAutoConnect), compression,
                          keepAliveRow, Form({{tr("Output status messages:"), output}}), Stretch()}));
    }
}

QCheckBox* CGeneralTab::AddDefaultProviderBox() {
    const QString registered = ProviderRegistration().Read(kProviderKey).value_or(QString());
    QCheckBox* box = CheckBox("defaultProvider", tr("&Make Telvaro your default SCC Provider"),
                              EqualsIgnoringCase(registered, kOurProvider));
    OnApply([box] {
        ProviderRegistration().Write(kProviderKey,
                                     QString::fromUtf16(box->isChecked() ? kOurProvider : kStockProvider));
    });
    return box;
}

CViewTab::CViewTab(Settings& settings) : OptionsPage(tr("View"), settings) {
    QCheckBox* refresh =
        AddCheckBox("updateFileList",
                    IsClient() ? tr("Automatically refresh &file list every") : tr("&Automatically refresh File List"),
                    kUpdateFileList);
    QSpinBox* minutes = AddNumber("updateMinutes", kUpdateMinutes, kMostRefreshMinutes);
    QLabel* unit = Label(tr("minutes"));
    EnableWith(refresh, {minutes, unit});
    RequirePeriod(kUpdateFileList, kUpdateMinutes);
    QCheckBox* pins = AddCheckBox("displayPinStatus", tr("&Display status of pinned files"), kDisplayPinStatus);

    if (IsClient()) {
        QSpinBox* lines = AddNumber("statusLines", kStatusLines, kMostStatusLines);
        setLayout(
            Column({Row({refresh, minutes, unit, Stretch()}), pins,
                    Form({{tr("&Number of lines to display in status window"), Row({lines, Stretch()})}}),
                    Group(tr("VSS 6 Options"),
                          {AddCheckBox("showShareIcon", tr("Display &share icon for shared files"), kShowShareIcon)}),
                    AddColumnsGroup(), Stretch()}));
    } else {
        QLabel* every = Label(tr("&Every"));
        every->setBuddy(minutes);
        EnableWith(refresh, {every});
        setLayout(Column({refresh, Row({every, minutes, unit, Stretch()}), pins, Stretch()}));
    }
}

QGroupBox* CViewTab::AddColumnsGroup() {
    return Group(tr("Columns"),
                 {Row({Column({AddCheckBox("userColumn", tr("User"), kViewUserColumn),
                               AddCheckBox("statusColumn", tr("Status"), kViewStatusColumn)}),
                       Column({AddCheckBox("localDateColumn", tr("Local Date"), kViewLocalColumn),
                               AddCheckBox("remoteDateColumn", tr("Remote Date"), kViewRemoteColumn)}),
                       Column({AddCheckBox("localVersionColumn", tr("Local Version"), kViewLocalVersionColumn),
                               AddCheckBox("remoteVersionColumn", tr("Remote Version"), kViewRemoteVersionColumn)})})});
}

CFileTab::CFileTab(Settings& settings) : OptionsPage(tr("Files"), settings) {
    QBoxLayout* boxes =
        Column({AddCheckBox("keepCheckedOut", tr("Always &keep files checked out"), kKeepCheckedOut),
                AddCheckBox("dontReplace", tr("Never replace local copy during &Check Out"), kDontReplaceLocalCopy),
                AddCheckBox("dontReplaceDuringUndo", tr("Never replace local copy during &Undo Check Out"),
                            kDontReplaceDuringUndo),
                AddReadOnlyBox()});
    QFormLayout* choices = Form({{tr("&Set date/time on local files:"),
                                  AddChoice("fileTime", kSetTimeLocalFiles,
                                            {word::kTimeCheckIn, word::kTimeCurrent, word::kTimeModification})}});
    if (IsClient()) {
        boxes->insertWidget(
            1, AddCheckBox("removeAfterCheckIn", tr("&Remove local copy after Check In"), kRemoveAfterCheckIn));
        boxes->addWidget(
            AddCheckBox("useChecksums", tr("Use checksums to determine the \"unknown\" file status"), kUseChecksums));
        QComboBox* endOfLine = AddChoice("endOfLine", kEndOfLine, {word::kWindowsEol, word::kUnixEol, word::kMacEol});
        // The terminator may be typed as well as chosen, in any letter case.
        endOfLine->setEditable(true);
        endOfLine->setInsertPolicy(QComboBox::NoInsert);
        choices->addRow(tr("&End-of-line terminator:"), endOfLine);
    }
    setLayout(Column({boxes, choices, AddConflictsGroup(), Stretch()}));
}

QCheckBox* CFileTab::AddReadOnlyBox() {
    const QString text = tr("Use read-only &flag for files that are not checked out");
    if (IsClient()) return AddCheckBox("makeReadOnly", text, kMakeFilesReadOnly);
    QCheckBox* fixed = CheckBox("makeReadOnly", text, true);
    fixed->setEnabled(false);
    return fixed;
}

QGroupBox* CFileTab::AddConflictsGroup() {
    QStringList choices{word::kOverwrite, word::kMergeLater, word::kAutomaticMerge};
    if (IsClient()) choices.sort();
    return Group(
        tr("Handle conflicts with modified local copies when retrieving files"),
        {AddChoice("modifiedFiles", kHandleModifiedFiles, choices),
         AddCheckBox("promptForModified", tr("Prompt for each file"), kPromptForModified),
         AddCheckBox("ignoreEdited", tr("Always skip files that are checked out and modified"), kIgnoreEditedFiles)});
}

CProxyTab::CProxyTab(Settings& settings) : OptionsPage(tr("HTTP Proxy"), settings) {
    QCheckBox* useProxy = AddCheckBox("useProxy", tr("&Use an HTTP Proxy"), kUseHttpProxy);
    QLineEdit* server = AddLine("proxyServer", kProxy);
    QLineEdit* port = LineEdit("proxyPort", QString::number(settings.Get(kProxyPort)));
    port->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), port));
    OnApply([&settings, port] { settings.Set(kProxyPort, LeadingInt(port->text())); });

    QFormLayout* form = Form({{tr("Proxy &Server:"), server}, {tr("Proxy &Port:"), port}});
    setLayout(Column({useProxy, form, Stretch()}));
    EnableWith(useProxy, {server, port});
    if (IsClient()) EnableWith(useProxy, {form->labelForField(server), form->labelForField(port)});
}

QWidget* CProgramsTab::AddProgram(const QString& name, const QString& label, const auto& setting) {
    QLineEdit* path = AddLine(name, setting);
    QPushButton* browse = PushButton(name + "Browse", tr("Browse..."));
    connect(browse, &QPushButton::clicked, path, [path] { BrowseForProgram(path); });
    QLabel* title = Label(label);
    title->setBuddy(path);

    auto* program = new QWidget;
    program->setLayout(Column({title, Row({Grow(path), browse})}));
    program->layout()->setContentsMargins({});
    return program;
}

QLayout* CProgramsTab::AddEditor(Settings& settings) {
    QWidget* editor = AddProgram("editProgram", tr("Application for &viewing and editing files:"), kEditProgram);
    QCheckBox* useDefault = CheckBox("useSystemDefault", tr("Use the system &default application for each file type."),
                                     !settings.Get(kUseEditProgram));
    OnApply([&settings, useDefault] { settings.Set(kUseEditProgram, !useDefault->isChecked()); });
    EnableWith(useDefault, {editor}, false);
    return Column({editor, useDefault});
}

CProgramsTab::CProgramsTab(Settings& settings) : OptionsPage(tr("External Programs"), settings) {
    QWidget* diff = AddProgram("diffProgram", tr("Application for &comparing files:"), kDiffProgram);
    QWidget* merge = AddProgram("mergeProgram", tr("Application for &merging files:"), kMergeProgram);
    if (IsClient()) {
        setLayout(Column(
            {AddEditor(settings), diff,
             AddProgram("projectDiffProgram", tr("Application for comparing &directories:"), kProjectDiffProgram),
             merge, Stretch()}));
    } else {
        setLayout(Column({diff, merge, Stretch()}));
    }
}

CCommandDlg::CCommandDlg(Settings& settings) : OptionsPage(tr("Command Dialogs"), settings) {
    setLayout(Column(
        {WrappedLabel(tr("A command that is checked here shows its options dialog every time you use it. A command "
                         "that is cleared shows its dialog only if you hold down the Shift key while you choose it, "
                         "and otherwise goes ahead with your stored settings.")),
         Row({Group(tr("Commands used on files:"),
                    {AddCheckBox("fileGet", tr("&Get Latest Version"), kFileGetDialog),
                     AddCheckBox("fileCheckOut", tr("Chec&k Out"), kFileCheckOutDialog),
                     AddCheckBox("fileUndo", tr("&Undo Check Out"), kFileUndoDialog),
                     AddCheckBox("fileEditAndView", tr("Edit and &View"), kFileEditAndViewDialog)}),
              Group(tr("Commands used on projects:"),
                    {AddCheckBox("projectGet", tr("Ge&t Latest Version"), kProjectGetDialog),
                     AddCheckBox("projectCheckOut", tr("Check &Out"), kProjectCheckOutDialog),
                     AddCheckBox("projectUndo", tr("U&ndo Check Out"), kProjectUndoDialog),
                     AddCheckBox("projectDeploy", tr("D&eploy"), kProjectDeployDialog)})}),
         Stretch()}));
}

}  // namespace ryx
