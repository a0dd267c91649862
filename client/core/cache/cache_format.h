#pragma once

#include <optional>

#include <QByteArray>

#include "client/core/model/project_tree.h"

// The text of a cache file: the project tree with working folders, marks and local versions.
namespace ryx {

// The tree must have a root.
QByteArray FormatCache(const ProjectTree& tree, const QString& selectedProject);

// Makes the tree hold what the text does, keeping what the server has said of projects and files that stay. Returns
// the saved selection; for a damaged text nothing, and the tree is as it was.
std::optional<QString> ReadCache(QByteArrayView text, ProjectTree& tree);

}  // namespace ryx
