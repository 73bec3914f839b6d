#pragma once
// Which header column of a table plays which role in its rows: date,
// posting date, debit, credit, amount, check number, description, type,
// balance, reference, currency, and the columns of a second and third table
// printed side by side under the same header row.
//
// Roles are header column indexes (row run k stands under header column k
// once rows are arranged under their header); kNoColumn when a table has
// no such column. One title takes at most one role. Main thread only (the
// keyword matcher caches lists).

#include <QStringList>

class TCompleteTable;

constexpr int kNoColumn = -1;

struct TColumnRoles {
    int date = kNoColumn;
    int postingDate = kNoColumn;
    int valueDate = kNoColumn;  // dates the row only when no other column does
    int credit = kNoColumn;
    int debit = kNoColumn;
    int amount = kNoColumn;
    int check = kNoColumn;
    int description = kNoColumn;
    int type = kNoColumn;
    int balance = kNoColumn;
    int reference = kNoColumn;
    int currency = kNoColumn;  // recognised only so that its title takes no other role

    int date2 = kNoColumn;
    int check2 = kNoColumn;
    int description2 = kNoColumn;
    int type2 = kNoColumn;
    int amount2 = kNoColumn;
    int balance2 = kNoColumn;

    int date3 = kNoColumn;
    int check3 = kNoColumn;
    int description3 = kNoColumn;
    int type3 = kNoColumn;
    int amount3 = kNoColumn;
};

// Roles from the header titles (left to right) in three passes: titles
// equal to a keyword, then starting with one, then containing one.
// checksTable: a table under a checks title, whose "ROW" column holds the
// check numbers.
TColumnRoles FindColumnRoles(const QStringList& titles, bool checksTable);

// The roles of a table's header.
TColumnRoles FindColumnRoles(const TCompleteTable& table);
