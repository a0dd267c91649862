#include "kvd/kvdm/usage_dialog.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>

#include "kvd/kvdmgui/fixed_font.h"

namespace kvdm {
namespace {

constexpr QSize kDetailsInCharacters(86, 22);

constexpr char kSynopsis[] = QT_TRANSLATE_NOOP("kvdm::UsageDialog", R"(Command Line Usage:

kvdm [/? | /help] [/merge] [/result:<mergedFile>]
     [/caption:"<caption>"]
     [/title1:"<title1>"] [/title2:"<title2>"] [/title3:"<title3>"]
     [/ro1] [/ro2] [/ro3]
     { <file1> <file2> [<file3>]  |  <dir1> <dir2> }
)");

constexpr char kHelp[] = QT_TRANSLATE_NOOP("kvdm::UsageDialog",
                                           R"(kvdm allows you to visually compare and merge two files
or three files or to compare two directories.

/? or /help -- displays this help dialog.

/merge      -- causes the Automatic Merge to Common Ancestor
               function to run immediately after the files are loaded.
               It may be undone using the UNDO command from the toolbar.
               Only allowed on three file merges.

/result     -- specifies a new pathname to be used to save
               the common ancestor after a merge.
               Only allowed on three file merges.

/caption    -- specifies a descriptive caption for the application
               title bar.

/titleN     -- specifies a descriptive title for the Nth panel
               instead of displaying the pathname. This is useful when
               the pathname is a temporary or generated repository file.

/roN        -- force Read-Only treatment for the Nth file.

For two file operation:
    <file1> is the original version (left panel).
    <file2> is the modified version (right panel).

For three file operation:
    <file1> is your modified version (left panel).
    <file2> is the common ancestor (center panel).
    <file3> is the later version (right panel).
Your goal is to "merge to the middle", applying changes from
both branches onto the common ancestor to achieve a merged version.

For two directory operation:
    <dir1> is the original version.
    <dir2> is the modified version.
)");

QString Complaint(const QStringList& messages, const QStringList& tokens) {
    QString text = messages.join('\n') + "\n\n" + UsageDialog::tr("Command Line Arguments Received:") + "\n\n";
    for (const QString& token : tokens) text += "    " + token + '\n';
    return text;
}

}  // namespace

UsageDialog::UsageDialog(const QStringList& messages, const QStringList& tokens, QWidget* parent) : QDialog(parent) {
    setObjectName("usageDialog");
    setWindowTitle(tr("Quenmarrow Kolvane - Command Line Usage"));
    const QFont fixed = kvdmgui::FixedFont(font().pointSize());

    auto* synopsis = new QLabel(tr(kSynopsis));
    synopsis->setObjectName("synopsis");
    synopsis->setTextFormat(Qt::PlainText);
    synopsis->setFont(fixed);

    auto* details = new QPlainTextEdit(messages.isEmpty() ? tr(kHelp) : Complaint(messages, tokens));
    details->setObjectName("details");
    details->setReadOnly(true);
    details->setFont(fixed);
    const QFontMetrics metrics(fixed);
    details->setMinimumSize(kDetailsInCharacters.width() * metrics.averageCharWidth(),
                            kDetailsInCharacters.height() * metrics.lineSpacing());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(synopsis);
    layout->addWidget(details);
    layout->addWidget(buttons);
    buttons->setFocus();
}

}  // namespace kvdm
