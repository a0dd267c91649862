#pragma once

#include <array>
#include <random>
#include <string>
#include <vector>

#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include "tests/kvd/core/diff.h"
#include "tests/kvd/core/mixed_encodings.h"

namespace kvd {

// Random three-way merges of short translations, whose lines repeat and resemble each other, with the change of one
// file that must change no answer. Each check returns what differed, one line for each case where anything did.
class Reencoding {
public:
    explicit Reencoding(std::uint32_t seed) : random_(seed) {}

    // Under the Unicode list: each file read again in UTF-8 with or without its mark, or in UTF-16LE or BE with its
    // mark, gives the same counts and conflicts, and the center saves the same text in its own encoding and mark.
    std::vector<std::string> UnicodeDifferences(int cases) {
        std::vector<std::string> differences;
        for (int index = 0; index < cases; ++index) {
            const std::array<QString, 3> texts = Merge(kWords);
            std::array<Form, 3> forms;
            for (Form& form : forms) form = Form(random_() % 4);
            const Answers plain = AnswersOf(kUnicodeList, Encoded(texts, {}));
            const Answers reencoded = AnswersOf(kUnicodeList, Encoded(texts, forms));
            const QByteArray expected = InForm(QString::fromUtf8(plain.saved), SavedForm(texts, forms));
            if (plain.counts != reencoded.counts || reencoded.saved != expected) {
                differences.push_back(Describe(index, plain, reencoded, expected));
            }
        }
        return differences;
    }

    // Under the ANSI list: a line added to one side with a character whose UTF-8 holds a byte that cp1252 lacks
    // changes nothing but that line, where the same line with a character that cp1252 holds is the reference.
    std::vector<std::string> AnsiDifferences(int cases) {
        std::vector<std::string> differences;
        for (int index = 0; index < cases; ++index) {
            std::array<QString, 3> texts = Merge(kCp1252Words);
            const int side = 1 + int(random_() % 2);
            QStringList lines = texts[side].split("\r\n");
            lines.insert(random_() % lines.size(), "Zeile ä");
            texts[side] = lines.join("\r\n");
            std::array<QString, 3> lacking = texts;
            lacking[side].replace("Zeile ä", "Zeile č");
            const Answers plain = AnswersOf(kAnsiList, Encoded(texts, {}));
            Answers changed = AnswersOf(kAnsiList, Encoded(lacking, {}));
            changed.saved.replace("Zeile \xC4\x8D", "Zeile \xC3\xA4");
            if (plain.counts != changed.counts || plain.saved != changed.saved) {
                differences.push_back(Describe(index, plain, changed, plain.saved));
            }
        }
        return differences;
    }

private:
    enum class Form { Utf8, Utf8Marked, Utf16LE, Utf16BE };

    struct Answers {
        // The changes of the three-way comparison and of mine against theirs, and the merge's counters.
        std::vector<std::uint32_t> counts;
        QByteArray saved;
    };

    static constexpr std::array kCp1252Words = {"Größe", "Über", "Tomáš", "ж", "€", "…", "–", "a", "b", "x y"};
    static constexpr std::array kWords = {"Größe", "Über", "Večeřa", "ж", "€", "…", "😀", "a", "b", "x y"};

    template <std::size_t kCount>
    QString Line(const std::array<const char*, kCount>& words) {
        QStringList line;
        for (int word = 1 + random_() % 3; word > 0; --word) line.append(QString::fromUtf8(words[random_() % kCount]));
        return line.join(' ');
    }

    // A base and two sides, each of which deletes, changes and adds a few lines of it.
    template <std::size_t kCount>
    std::array<QString, 3> Merge(const std::array<const char*, kCount>& words) {
        QStringList base;
        for (int line = random_() % 9; line > 0; --line) base.append(Line(words));
        std::array<QString, 3> texts;
        texts[0] = Joined(base);
        for (int side = 1; side <= 2; ++side) {
            QStringList lines = base;
            for (int edit = random_() % 4; edit > 0; --edit) {
                const int at = lines.isEmpty() ? 0 : int(random_() % lines.size());
                switch (random_() % 3) {
                    case 0:
                        if (!lines.isEmpty()) lines.removeAt(at);
                        break;
                    case 1:
                        if (!lines.isEmpty()) lines[at] = Line(words);
                        break;
                    default: lines.insert(at, Line(words));
                }
            }
            texts[side] = Joined(lines);
        }
        return texts;
    }

    static QString Joined(const QStringList& lines) {
        QString text;
        for (const QString& line : lines) text += line + "\r\n";
        return text;
    }

    // A document of no lines saves as an empty file.
    static QByteArray InForm(const QString& text, Form form) {
        if (text.isEmpty()) return {};
        switch (form) {
            case Form::Utf8: return Utf8(text);
            case Form::Utf8Marked: return Utf8(u'\uFEFF' + text);
            case Form::Utf16LE: return Utf16(u'\uFEFF' + text);
            case Form::Utf16BE: return Utf16(u'\uFEFF' + text, true);
        }
        return {};
    }

    static QByteArrayList Encoded(const std::array<QString, 3>& texts, const std::array<Form, 3>& forms) {
        QByteArrayList files;
        for (std::size_t file = 0; file < texts.size(); ++file) {
            files.append(InForm(texts[file], forms[file]));
        }
        return files;
    }

    // The center's own, and where it was empty the one that both sides share, or else UTF-8.
    static Form SavedForm(const std::array<QString, 3>& texts, const std::array<Form, 3>& forms) {
        if (!texts[0].isEmpty()) return forms[0];
        std::vector<Form> others;
        for (std::size_t file = 1; file < texts.size(); ++file) {
            if (!texts[file].isEmpty()) others.push_back(forms[file]);
        }
        return !others.empty() && std::ranges::count(others, others.front()) == std::ssize(others) ? others.front()
                                                                                                   : Form::Utf8;
    }

    static Answers AnswersOf(const char* encodings, const QByteArrayList& files) {
        Ok(kvdcore_set_encodings(encodings));
        Answers answers;
        const std::uint32_t flags = kAnyLineEnd | kIgnoreWhitespace | kInlineChanges;
        const QStringList paths = Diff::WriteAll(files);
        {
            const Diff sides({paths[1], paths[2]}, flags);
            for (const Count count : {kAdditions, kDeletions, kChanges}) answers.counts.push_back(sides.Count(count));
        }
        const Diff diff(paths, flags);
        for (const Count count : {kAdditions, kDeletions, kChanges}) answers.counts.push_back(diff.Count(count));
        std::uint32_t counters[kMergeCounters] = {};
        Ok(kvd_kvd_auto_merge(diff, counters));
        answers.counts.insert(answers.counts.end(), std::begin(counters), std::end(counters));
        // The sides are saved as they were read.
        for (const int side : {1, 2}) {
            const QString path = test::HomePath("saved side");
            Ok(kvd_kvd_save(diff, side, path.toUtf8()));
            answers.counts.push_back(test::Contents(path) == files[side]);
        }
        Ok(kvd_kvd_save(diff, 0, paths[0].toUtf8()));
        answers.saved = test::Contents(paths[0]);
        return answers;
    }

    static std::string Describe(int index, const Answers& plain, const Answers& changed, const QByteArray& expected) {
        const auto counts = [](const Answers& answers) {
            QStringList numbers;
            for (const std::uint32_t count : answers.counts) numbers.append(QString::number(count));
            return numbers.join(',').toStdString();
        };
        return "case " + std::to_string(index) + ": counts " + counts(plain) + " against " + counts(changed) +
               (changed.saved == expected
                    ? ""
                    : ", saved " + changed.saved.toHex().toStdString() + " against " + expected.toHex().toStdString());
    }

    std::mt19937 random_;
};

}  // namespace kvd
