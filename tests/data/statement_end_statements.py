"""Statements whose transaction table is followed by rows that are not
transactions, for the statement-end tests (tests/parser/statements_test.cpp).
Rendered with the project's statement maker:  make.py OUTDIR statement_end_statements.py

  fernhill_pending_box_2024_03   card payments waiting to be booked, in the
                                 table's own columns after the closing row
                                 and dated within the period
  lindenau_fee_example_2023_10   a worked fee example in the table's columns,
                                 dated years before the period, its balances
                                 going on from the last row's (EUR format)
"""
import random
from stmtgen import D, fmt_number
from txgen import by_date, draw, tx

OUT = [("GROCER ON MAIN", 12, 140, None), ("FUEL STOP 22", 30, 80, None),
       ("WATER UTILITY", 40, 90, ["REF {r}"]), ("BOOKSHOP", 8, 60, None)]
IN = [("SALARY NORTHWIND LTD", 900, 1500, None), ("REFUND", 10, 60, None)]


def _cols(balance=True):
    cols = [{"title": "Date", "role": "date", "x": 40},
            {"title": "Description", "role": "desc", "x": 100},
            {"title": "Debit", "role": "out", "x": 390, "align": "right"},
            {"title": "Credit", "role": "in", "x": 470, "align": "right"}]
    if balance:
        cols.append({"title": "Balance", "role": "balance", "x": 560, "align": "right"})
    return cols


def pending_after_table():
    rng = random.Random(71)
    s, e = D("2024-03-01"), D("2024-03-31")
    rows = by_date(draw(rng, s, e, OUT, 14, -1), draw(rng, s, e, IN, 3, +1))
    opening = 812.40
    closing = round(opening + sum(t["amount"] for t in rows), 2)
    pending = [tx(D("2024-03-30"), -23.10, "GROCER ON MAIN"), tx(D("2024-03-31"), -41.00, "FUEL STOP 22"),
               tx(D("2024-03-31"), 15.00, "REFUND")]
    return {
        "file": "fernhill_pending_box_2024_03", "kind": "bank", "date_order": "D/M/Y",
        "balances": {"opening": opening, "closing": closing, "closing_date": e},
        "producer": "word", "font": "helvetica", "page": "a4", "opening_balance": opening,
        "bank": {"name": "Fernhill Bank", "logo": "FERNHILL", "address": ["Fernhill Bank plc", "1 Quay Street"]},
        "customer": ["A N OTHER", "4 Mill Lane"],
        "summary": {"title": "Account summary", "x": 330, "y": 96, "rows": [
            ("Period 01/03/2024 to 31/03/2024", ""),
            ("Opening balance", fmt_number(opening, "us")),
            ("Closing balance", fmt_number(closing, "us"))]},
        "blocks": [
            {"type": "table", "title": "Your transactions", "columns": _cols(), "rows": rows,
             "date_fmt": "%d/%m/%Y"},
            {"type": "text", "lines": ["Card payments waiting to be booked on your account"], "size": 9, "bold": True},
            {"type": "table", "columns": _cols(False), "rows": pending, "date_fmt": "%d/%m/%Y",
             "not_transactions": True},
        ],
        "notes": "a box of pending card payments in the table's own columns after the table",
    }


def example_after_table():
    rng = random.Random(72)
    s, e = D("2023-10-01"), D("2023-10-31")
    rows = by_date(draw(rng, s, e, OUT, 12, -1), draw(rng, s, e, IN, 2, +1))
    opening = 1530.00
    closing = round(opening + sum(t["amount"] for t in rows), 2)
    example = [tx(D("2021-05-03"), -100.00, "EXAMPLE PURCHASE"), tx(D("2021-05-20"), 250.00, "EXAMPLE DEPOSIT"),
               tx(D("2021-06-02"), -35.00, "EXAMPLE FEE")]
    return {
        "file": "lindenau_fee_example_2023_10", "kind": "bank", "date_order": "D/M/Y",
        "balances": {"opening": opening, "closing": closing, "closing_date": e},
        "producer": "cairo", "page": "a4", "numfmt": "eu", "opening_balance": opening,
        "bank": {"name": "Lindenau Bank", "logo": "LINDENAU", "address": ["Lindenau Bank AG", "Ringstrasse 2"]},
        "customer": ["B BEISPIEL", "Weg 9"],
        "summary": {"title": "Summary", "x": 330, "y": 96, "rows": [
            ("Period 01.10.2023 - 31.10.2023", ""),
            ("Opening balance", fmt_number(opening, "eu")),
            ("Closing balance", fmt_number(closing, "eu"))]},
        "blocks": [
            {"type": "table", "title": "Transactions", "columns": _cols(), "rows": rows, "date_fmt": "%d.%m.%Y"},
            {"type": "text", "lines": ["How fees are charged: an example"], "size": 9, "bold": True},
            {"type": "table", "columns": _cols(), "rows": example, "date_fmt": "%d.%m.%Y",
             "not_transactions": True},
        ],
        "notes": "a worked example in the table's columns after the table, dated years before the period",
    }


ALL = [pending_after_table, example_after_table]
