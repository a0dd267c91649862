#pragma once

#include <map>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QString>

// What the stand-in's database is made of.
namespace test::stored {

struct IgnoringCase {
    bool operator()(const QString& a, const QString& b) const { return a.compare(b, Qt::CaseInsensitive) < 0; }
};

template <class T>
using ByName = std::map<QString, T, IgnoringCase>;

inline bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// One row of a history.
struct Event {
    qint64 sequence = 0;  // Orders all events of the database.
    QString user;
    QString date;
    QString action;
    QString comment;
    QString label;
};

struct Revision {
    Event event;
    QByteArray contents;
    QString modified;
};

struct Project;

struct Checkout {
    Event event;
    const Project* project = nullptr;
    int version = 0;
    int newestSeen = 0;  // A check-in is refused once when the file has moved on from this version.
};

struct File {
    std::vector<Revision> revisions;
    std::vector<Event> labels;
    std::vector<Checkout> checkouts;

    int Latest() const { return int(revisions.size()); }
    Checkout* HeldBy(const QString& user);
    // False when the user did not hold the file.
    bool Release(const QString& user);
};

// A file's place in one of the projects that share it. A deleted link still shares the file until it is purged.
struct Link {
    QString name;
    Project* project = nullptr;
    std::shared_ptr<File> file;
    int pin = 0;

    int Version() const { return pin ? pin : file->Latest(); }
    const Revision& Current() const { return file->revisions[Version() - 1]; }
    QString Path() const;
};

struct Project {
    QString name;
    Project* parent = nullptr;
    ByName<Link> files;
    ByName<Link> deletedFiles;
    ByName<Project*> children;
    ByName<Project*> deletedChildren;
    std::vector<Event> events;
    QString deployDirectory;

    QString Path() const;
    bool Holds(const QString& item) const { return files.contains(item) || children.contains(item); }
    // This project and, when asked, all below it, parents first.
    std::vector<Project*> Tree(bool recursive = true);
};

QString JoinPath(const QString& project, const QString& name);

}  // namespace test::stored
