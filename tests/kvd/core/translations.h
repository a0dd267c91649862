#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kvd {

// A translation catalogue of a small program, as a list of messages. Each message is its own three lines.
struct Catalogue {
    QStringList header;
    std::vector<std::array<QString, 2>> messages;  // The source text and its translation.

    QString Text() const {
        QString text;
        for (const QString& line : header) text += line + "\r\n";
        for (const auto& [source, translation] : messages) {
            text += "msgid \"" + source + "\"\r\nmsgstr \"" + translation + "\"\r\n\r\n";
        }
        return text;
    }
};

// One edit of a catalogue, which two sides may make alike.
using Edit = std::function<void(Catalogue&)>;

// A merge in which each side makes edits of its own and perhaps one that both make, none beside another's: the result
// holds them all.
struct TranslationMerge {
    const char* language;
    Catalogue base;
    std::vector<Edit> mine;
    std::vector<Edit> theirs;
    std::vector<Edit> both;

    std::array<QString, 4> Texts() const {
        Catalogue mineCatalogue = base, theirsCatalogue = base, merged = base;
        const auto apply = [](Catalogue& catalogue, const std::vector<Edit>& edits) {
            for (const Edit& edit : edits) edit(catalogue);
        };
        apply(mineCatalogue, both);
        apply(theirsCatalogue, both);
        apply(merged, both);
        apply(mineCatalogue, mine);
        apply(theirsCatalogue, theirs);
        // Their edits lie below mine, or shift nothing that mine reach.
        apply(merged, theirs);
        apply(merged, mine);
        return {base.Text(), mineCatalogue.Text(), theirsCatalogue.Text(), merged.Text()};
    }
};

// Nothing where cp1252 lacks a character.
inline std::optional<QByteArray> Cp1252(QStringView text) {
    // Its bytes 0x80 to 0x9F, where latin1 has control characters; the five that it leaves undefined are null here.
    static constexpr char16_t kHigh[32] = {u'€', 0,    u'‚', u'ƒ', u'„', u'…', u'†', u'‡', u'ˆ', u'‰', u'Š',
                                           u'‹', u'Œ', 0,    u'Ž', 0,    0,    u'‘', u'’', u'“', u'”', u'•',
                                           u'–', u'—', u'˜', u'™', u'š', u'›', u'œ', 0,    u'ž', u'Ÿ'};
    QByteArray bytes;
    for (const QChar character : text) {
        const char16_t unit = character.unicode();
        const auto high = std::ranges::find(kHigh, unit);
        if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
            bytes += char(unit);
        } else if (high != std::end(kHigh)) {
            bytes += char(0x80 + (high - std::begin(kHigh)));
        } else {
            return std::nullopt;
        }
    }
    return bytes;
}

inline std::vector<TranslationMerge> TranslationMerges() {
    const QStringList sources = {"File", "Open...", "Size",   "Close", "About",  "Settings",
                                 "Back", "Next",    "Cancel", "Apply", "Delete", "Save changes?"};
    const auto catalogue = [&](const QString& language, const QStringList& translations) {
        Catalogue result{{"# " + language, "msgid \"\"", "msgstr \"Content-Type: text/plain; charset=UTF-8\\n\"", ""}};
        for (qsizetype index = 0; index < sources.size(); ++index)
            result.messages.push_back({sources[index], translations[index]});
        return result;
    };
    const Catalogue german =
        catalogue("Deutsch", {"Datei", "Öffnen …", "Größe", "Schließen", "Über", "Einstellungen", "Zurück", "Weiter",
                              "Abbrechen", "Übernehmen", "Löschen", "Änderungen speichern?"});
    const Catalogue czech = catalogue("Čeština", {"Soubor", "Otevřít…", "Velikost", "Zavřít", "O aplikaci", "Nastavení",
                                                  "Zpět", "Další", "Zrušit", "Použít", "Smazat", "Uložit změny?"});
    const Catalogue russian =
        catalogue("Русский", {"Файл", "Открыть…", "Размер", "Закрыть", "О программе", "Настройки", "Назад", "Далее",
                              "Отмена", "Применить", "Удалить", "Сохранить изменения?"});

    const auto translate = [](int message, const QString& translation) {
        return [=](Catalogue& catalogue) { catalogue.messages[message][1] = translation; };
    };
    // Counted from the end, so that an edit above it leaves it in place.
    const auto remove = [](int fromEnd) {
        return [=](Catalogue& catalogue) { catalogue.messages.erase(catalogue.messages.end() - fromEnd); };
    };
    const auto add = [](const QString& source, const QString& translation) {
        return [=](Catalogue& catalogue) { catalogue.messages.push_back({source, translation}); };
    };
    const auto credit = [](const QString& translator) {
        return [=](Catalogue& catalogue) { catalogue.header.insert(1, "# " + translator); };
    };

    std::vector<TranslationMerge> merges;
    for (const auto& [base, language] :
         {std::pair(german, "German"), std::pair(czech, "Czech"), std::pair(russian, "Russian")}) {
        merges.push_back({language,
                          base,
                          {translate(1, "« " + base.messages[1][1] + " »")},
                          {translate(9, base.messages[9][1] + "!")}});
        merges.push_back({language, base, {credit("Tomáš Večeřa <tomas@example.org>")}, {add("Quit", "Ende – Конец")}});
        merges.push_back({language, base, {remove(8)}, {translate(11, "„" + base.messages[11][1] + "“")}});
        merges.push_back({language,
                          base,
                          {translate(3, "ß " + base.messages[3][1])},
                          {translate(10, base.messages[10][1] + " …")},
                          {translate(6, "Ž " + base.messages[6][1])}});
    }
    return merges;
}

}  // namespace kvd
