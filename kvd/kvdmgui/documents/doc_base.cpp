#include "kvd/kvdmgui/documents/doc_base.h"

#include "kvd/kvdmgui/window/prompts.h"

namespace kvdmgui {

std::uint32_t kvdmgui_doc_base::CompareFlags() const {
    const kvdmgui_props& properties = host_.Properties();
    std::uint32_t flags = kvd::kAnyLineEnd;
    if (properties.Get(kIgnoreWhitespace)) flags |= kvd::kIgnoreWhitespace;
    if (properties.Get(kIgnoreCase)) flags |= kvd::kIgnoreCase;
    if (properties.Get(kInlineChanges)) flags |= kvd::kInlineChanges;
    return flags;
}

void kvdmgui_doc_base::ReportLoadFailure(const kvd::Error& error) const {
    const QString text = kind_ == DocumentKind::Folder ? tr("Cannot compare the folders.  Error: (%1d)\n%2")
                                                       : tr("Cannot load file.  Error: (%1d)\n%2");
    ShowError(&owner_, text.arg(error->apr_err).arg(error->message));
}

}  // namespace kvdmgui
