#pragma once

#include <vector>

#include <QAnyStringView>
#include <QByteArray>
#include <QString>

#include "client/core/protocol/codes.h"

namespace ryx {

struct CMessageHeader {
    QString name;
    QString value;
};

// One request or reply. Header names may repeat and compare exactly; lookups take the first.
struct CProtocolMessage {
    Code code{};
    std::vector<CMessageHeader> headers;  // In wire order.
    QByteArray body;

    void AddHeader(QAnyStringView name, const QString& value = {}) { headers.push_back({name.toString(), value}); }
    void RemoveHeader(QAnyStringView name);
    // Null when the header is absent, as against empty.
    const QString* GetHeader(QAnyStringView name) const;
    bool Has(QAnyStringView name) const { return GetHeader(name) != nullptr; }
    // Empty when the header is absent.
    QString Value(QAnyStringView name) const;

    // The last of its kind: a request about a deleted item names the root before the item's project.
    QString Project() const;
    QString File() const { return Value(header::kFile); }
    // The project, or the file in it.
    QString Path() const;
};

}  // namespace ryx
