#include "client/core/times.h"

#include <ctime>

#include <QDateTime>
#include <QLocale>

namespace ryx {
namespace {

QDateTime ToLocal(Time time) {
    return QDateTime::fromSecsSinceEpoch(time.time_since_epoch().count());
}

std::time_t FromLocalFields(std::tm fields) {
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}

}  // namespace

std::optional<Time> ParseServerDate(const QString& text) {
    const auto field = [&](int start, int length) { return QStringView(text).mid(start, length).toInt(); };
    const int year = field(6, 4);
    const int month = field(0, 2);
    const int day = field(3, 2);
    if (!QDate::isValid(year, month, day) || year < 1900 || year > 2200) return std::nullopt;
    return Time(std::chrono::seconds(FromLocalFields({.tm_min = field(14, 2),
                                                      .tm_hour = field(11, 2),
                                                      .tm_mday = day,
                                                      .tm_mon = month - 1,
                                                      .tm_year = year - 1900})));
}

QString FormatServerDate(Time time) {
    return QLocale::c().toString(ToLocal(time), u"MM/dd/yyyy HH:mm");
}

QString FormatLocalDateTime(Time time) {
    const QLocale locale;
    const QDateTime local = ToLocal(time);
    return locale.toString(local.date(), QLocale::ShortFormat) + ' ' +
           locale.toString(local.time(), QLocale::ShortFormat);
}

Time WholeSeconds(platform::FileTime time) {
    return std::chrono::floor<std::chrono::seconds>(time);
}

FileStamp ToFileStamp(Time time) {
    // Asking the time zone costs more than asking for the file, and the files of one fetch share their minute.
    thread_local std::optional<std::time_t> lastMinute;
    thread_local std::time_t lastShift = 0;

    const std::time_t minute = Time(std::chrono::floor<std::chrono::minutes>(time)).time_since_epoch().count();
    if (minute != lastMinute) {
        std::tm fields{};
        ::gmtime_r(&minute, &fields);
        lastShift = FromLocalFields(fields) - minute;
        lastMinute = minute;
    }
    return static_cast<FileStamp>(time.time_since_epoch().count() + lastShift);
}

}  // namespace ryx
