#include "client/dialogs/properties/property_pages.h"

#include "client/core/model/database_path.h"
#include "client/dialogs/controls/layout.h"
#include "client/dialogs/controls/text_list.h"
#include "client/dialogs/controls/value_fields.h"

namespace ryx {
namespace {

QString DateText(const std::optional<Time>& date) {
    return date ? FormatLocalDateTime(*date) : QString();
}

QGroupBox* LocalCopyGroup(const std::optional<LocalCopyProperties>& local) {
    using Tab = CPropsGeneralTab;
    const QString unknown = Tab::tr("Unknown");
    QString version = unknown;
    if (local && local->version > 0) {
        version = local->modified ? Tab::tr("%1 (Modified)").arg(local->version) : QString::number(local->version);
    }
    return Group(
        Tab::tr("Local Copy"),
        {Form({{Tab::tr("Version:"), Label(version, "localVersion")},
               {Tab::tr("Date:"), Label(local ? DateText(local->date) : unknown, "localDate")},
               {Tab::tr("Size:"), Label(local ? Tab::tr("%1 bytes").arg(local->size) : unknown, "localSize")}})});
}

}  // namespace

CPropsGeneralTab::CPropsGeneralTab(const ItemProperties& file) {
    setLayout(Column({Form({{tr("Name:"), ReadOnlyLine("name", JoinDatabasePath(file.project, file.file))},
                            {tr("Type:"), Label(file.type, "type")}}),
                      Group(tr("Latest"), {Form({{tr("Version:"), Label(file.version, "latestVersion")},
                                                 {tr("Date:"), Label(DateText(file.date), "latestDate")},
                                                 {tr("Size:"), Label(tr("%1 bytes").arg(file.size), "latestSize")}})}),
                      LocalCopyGroup(file.local), Stretch()}));
}

CPropsCheckoutTab::CPropsCheckoutTab(const std::vector<CheckOutEntry>& checkOuts) {
    if (checkOuts.empty()) {
        setLayout(Column({Label(tr("Not checked out."), "notCheckedOut"), Stretch()}));
        return;
    }
    QStringList names;
    for (const CheckOutEntry& entry : checkOuts) names << entry.user;
    auto* users = new TextList("users", names);
    QLabel* version = Label({}, "checkOutVersion");
    QLabel* date = Label({}, "checkOutDate");
    QLineEdit* project = ReadOnlyLine("checkOutProject");
    QPlainTextEdit* comment = ReadOnlyText("checkOutComment");
    setLayout(Row({Grow(Labelled(tr("Checked out by:"), users)),
                   Grow(Column({Form({{tr("Version:"), version}, {tr("Date:"), date}, {tr("Project:"), project}}),
                                Grow(Labelled(tr("Comment:"), comment))}),
                        2)}));

    connect(users, &TextList::selectedRowsChanged, this, [=] {
        if (!users->HasSelection()) return;
        const CheckOutEntry& entry = checkOuts[users->GetFirstSelected()];
        version->setNum(entry.version);
        date->setText(DateText(entry.date));
        project->setText(entry.project);
        comment->setPlainText(entry.comment);
    });
    users->SelectRow(0);
}

CPropsLinksTab::CPropsLinksTab(const ItemProperties& file) {
    setLayout(Column({WrappedLabel(tr("Projects sharing %1:").arg(file.file)), new TextList("links", file.links)}));
}

CPropsGeneralProjTab::CPropsGeneralProjTab(const ItemProperties& project) {
    const QString cloaked = project.cloaked ? tr("This project is cloaked.") : tr("This project is not cloaked.");
    setLayout(
        Column({Form({{tr("Name:"), ReadOnlyLine("name", project.project)}}), Label(cloaked, "cloaked"),
                Group(tr("Contains"),
                      {Label(tr("%1 Files").arg(project.files), "files"),
                       Label(tr("     + %1 Deleted Files").arg(project.deletedFiles), "deletedFiles"),
                       Label(tr("%1 Subprojects").arg(project.projects), "subprojects"),
                       Label(tr("     + %1 Deleted Subprojects").arg(project.deletedProjects), "deletedSubprojects")}),
                Group(tr("Latest"), {Form({{tr("Version:"), Label(project.version, "latestVersion")},
                                           {tr("Date:"), Label(DateText(project.date), "latestDate")}})}),
                Stretch()}));
}

}  // namespace ryx
