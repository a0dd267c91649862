#include "tests/support/server/sample_database.h"

namespace test {
namespace {

constexpr char kMain[] = R"(#include <iostream>

#include "invoice.h"

int main() {
    Invoice invoice("Harbour Books");
    invoice.Add({"Paper, A4", 12, 450});
    invoice.Add({"Toner", 2, 6900});
    std::cout << FormatMoney(invoice.Total()) << '\n';
}
)";

constexpr char kInvoiceHeader[] = R"(#pragma once

#include <string>
#include <vector>

#include "money.h"

struct Item {
    std::string name;
    int quantity;
    Cents price;
};

class Invoice {
public:
    explicit Invoice(std::string customer);

    void Add(const Item& item);
    Cents Total() const;

private:
    std::string customer_;
    std::vector<Item> items_;
};
)";

constexpr char kInvoice[] = R"(#include "invoice.h"

Invoice::Invoice(std::string customer) : customer_(customer) {}

void Invoice::Add(const Item& item) {
    items_.push_back(item);
}

Cents Invoice::Total() const {
    Cents total = 0;
    for (const Item& item : items_) total += item.price;
    return total;
}
)";

constexpr char kMoney[] = R"(#pragma once

#include <format>
#include <string>

using Cents = int;

inline std::string FormatMoney(Cents amount) {
    return std::format("{}.{:02}", amount / 100, amount % 100);
}
)";

constexpr char kHomePage[] = R"(<!DOCTYPE html>
<title>Ledger</title>
<link rel="stylesheet" href="style.css">
<h1>Ledger</h1>
<p>Invoices for small shops. Version 1.0 is on its way.</p>
)";

// Makes changes on a calendar that starts in the past. Texts get CR LF line ends.
class Story {
public:
    explicit Story(ServerDatabase& database) : database_(database) { database_.SetTime(time_); }
    ~Story() { database_.SetTime({}); }

    void Wait(int days) {
        time_ = time_.addDays(days).addSecs(kDriftSeconds);
        database_.SetTime(time_);
    }

    void Add(const QString& path, QByteArray text, const QString& user, const QString& comment) {
        database_.AddFile(path, text.replace("\n", "\r\n"), user, comment);
    }

    void Edit(const QString& path, const char* before, QByteArray after, const QString& user, const QString& comment) {
        database_.CheckIn(path, database_.Contents(path).replace(before, after.replace("\n", "\r\n")), user, comment);
    }

private:
    static constexpr int kDaysAgo = 60;
    static constexpr int kDriftSeconds = 47 * 60;

    ServerDatabase& database_;
    QDateTime time_{QDate::currentDate().addDays(-kDaysAgo), QTime(9, 12)};
};

void AddProjects(ServerDatabase& database) {
    Story story(database);
    story.Add("$/Common/money.h", kMoney, "ann", "Keep amounts in whole cents");
    story.Add("$/Ledger/README.txt", "Ledger writes invoices for small shops.\n\nBuild it with make.\n", "ann",
              "Start");
    story.Add("$/Ledger/Makefile", "ledger: Source/*.cpp\n\t$(CXX) -std=c++20 -o $@ $^\n", "ann", "Start");
    story.Wait(2);
    story.Add("$/Ledger/Source/main.cpp", kMain, "ann", "Print a first invoice");
    story.Add("$/Ledger/Source/invoice.h", kInvoiceHeader, "ann", "Print a first invoice");
    story.Add("$/Ledger/Source/invoice.cpp", kInvoice, "ann", "Print a first invoice");
    story.Add("$/Ledger/Source/notes.txt", "Ask Bob about rounding.\n", "ann", {});
    database.Share("$/Common/money.h", "$/Ledger/Source");
    story.Wait(6);
    story.Add("$/Ledger/Source/tax.h", "#pragma once\n\nconstexpr int kTaxPercent = 19;\n", "bob", "Add the tax rate");
    story.Add("$/Ledger/Tests/totals.csv", "quantity,price,total\n1,450,450\n12,450,5400\n", "bob", "Known totals");
    story.Wait(5);
    story.Edit("$/Ledger/Source/invoice.cpp", "+= item.price", "+= item.quantity * item.price", "bob",
               "Count every unit of an item.\nThe total ignored the quantity.");
    database.Delete("$/Ledger/Source/notes.txt");
    story.Wait(9);
    story.Add("$/Website/index.html", kHomePage, "carol", "A first home page");
    story.Add("$/Website/style.css", "body {\n    font-family: sans-serif;\n}\n", "carol", "A first home page");
    database.SetDeployDirectory("$/Website", "/srv/www/ledger");
    story.Wait(8);
    database.Label("$/Ledger", "Release 1.0", "ann", "As shipped to the first customers");
    story.Edit("$/Website/index.html", "is on its way", "is out", "carol", "Announce the release");
    story.Wait(11);
    story.Edit("$/Common/money.h", "Cents = int", "Cents = long long", "ann", "Make room for large invoices");
    story.Edit("$/Ledger/Source/tax.h", "19", "21", "bob", "Next year's rate");
    database.Pin("$/Ledger/Source/tax.h", 1);
    story.Wait(12);
    story.Edit("$/Ledger/Source/invoice.cpp", "items_.push_back(item);",
               "if (item.quantity <= 0) return;\n    items_.push_back(item);", "ann", "Leave out empty items");
    story.Wait(5);
    database.CheckOut("$/Ledger/Source/invoice.h", "bob", "Adding discounts");
}

void AddBugs(ServerDatabase& database) {
    const auto daysAgo = [](int days) { return QDate::currentDate().addDays(-days).toString("MM/dd/yyyy"); };
    const auto add = [&](ServerBug bug, int age) {
        bug.version = "1.0";
        bug.platform = "All";
        bug.assignee = "ann";
        bug.createdOn = daysAgo(age);
        bug.lastModified = daysAgo(age / 2);
        database.AddBug(bug);
    };
    add({.id = 12,
         .description = "Refunds are printed with two minus signs",
         .details = "Format an amount of -150 cents.\nIt shows as -1.-50.",
         .category = "Output",
         .type = "Bug",
         .project = "Ledger",
         .priority = "High",
         .milestone = "1.1",
         .reporter = "bob",
         .timeEstimate = "1 hour"},
        21);
    add({.id = 15,
         .description = "Show the tax on a line of its own",
         .details = "Customers need the net amount for their books.",
         .category = "Output",
         .type = "Feature",
         .project = "Ledger",
         .priority = "Medium",
         .milestone = "2.0",
         .reporter = "carol",
         .timeEstimate = "2 days"},
        14);
    add({.id = 17,
         .description = "The home page has no download link",
         .details = "It announces the release but does not say where to get it.",
         .category = "Content",
         .type = "Bug",
         .project = "Website",
         .priority = "Low",
         .reporter = "bob",
         .timeEstimate = "10 minutes"},
        4);
}

}  // namespace

void FillSampleDatabase(ServerDatabase& database) {
    AddProjects(database);
    AddBugs(database);
}

}  // namespace test
