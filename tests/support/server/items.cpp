#include "tests/support/server/items.h"

#include <algorithm>

namespace test::stored {

Checkout* File::HeldBy(const QString& user) {
    const auto found = std::ranges::find_if(checkouts, [&](const Checkout& c) { return SameName(c.event.user, user); });
    return found == checkouts.end() ? nullptr : &*found;
}

bool File::Release(const QString& user) {
    return std::erase_if(checkouts, [&](const Checkout& c) { return SameName(c.event.user, user); }) > 0;
}

QString Link::Path() const {
    return JoinPath(project->Path(), name);
}

QString Project::Path() const {
    return parent ? JoinPath(parent->Path(), name) : name;
}

std::vector<Project*> Project::Tree(bool recursive) {
    std::vector<Project*> tree{this};
    for (size_t i = 0; recursive && i < tree.size(); ++i) {
        for (const auto& child : tree[i]->children) tree.push_back(child.second);
    }
    return tree;
}

QString JoinPath(const QString& project, const QString& name) {
    return project.endsWith('/') ? project + name : project + '/' + name;
}

}  // namespace test::stored
