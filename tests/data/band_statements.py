"""Statements whose columns are told by the alignment of their rows, for the
reader by geometry (tests/parser/columnbands_test.cpp and the statements
test). Rendered with the project's statement maker:
make.py OUTDIR band_statements.py

  wrenfield_untitled_2024_02   a bank account whose column titles are not
                               in the text layer (drawn as pictures): date,
                               description, one unsigned amount column and
                               the running balance; US numbers
  lindqvist_untitled_2024_03   the same without titles, day.month dates,
                               decimal comma, money out and money in in two
                               columns, balances with Cr/Dr marks; words
  hollins_loan_schedule_2024   a page of a loan schedule without titles
                               (payment, interest, principal, balance):
                               dated rows and a chaining balance, but no
                               transactions
  tarnby_narrow_titles_2024_04 titles narrower than their numbers and set
                               left over amounts set right, a column whose
                               title no list knows between the description
                               and the money, amounts a little left of
                               their title; glyphs placed one by one
"""

import random

from stmtgen import D, fmt_number
from txgen import by_date, draw, tx

OUT = [("HILLSIDE GROCERS", 8, 140, None), ("PARKING METER 22", 2, 9, None),
       ("WESTERN WATER UTILITY", 40, 90, ["DIRECT DEBIT REF {r}"]), ("CORNER BAKERY", 3, 18, None),
       ("RIVERTON FUEL", 30, 85, None)]
IN = [("SALARY BRIGHTWATER LTD", 1900, 2400, None), ("REFUND ONLINE STORE", 10, 60, None)]


def _bank(name, logo):
    return {"name": name, "logo": logo, "address": [name, "1 Harbour Street"]}


def _untitled(cols):
    for c in cols:
        c["title"] = ""
    return cols


def wrenfield():
    rng = random.Random(5101)
    s, e = D("2024-02-01"), D("2024-02-29")
    rows = by_date(draw(rng, s, e, OUT, 14, -1), draw(rng, s, e, IN, 3, +1))
    opening = 1210.35
    closing = round(opening + sum(t["amount"] for t in rows), 2)
    cols = _untitled([
        {"role": "date", "x": 40},
        {"role": "desc", "x": 100},
        {"role": "abs", "x": 440, "align": "right"},
        {"role": "balance", "x": 540, "align": "right"},
    ])
    return {
        "file": "wrenfield_untitled_2024_02", "kind": "bank", "date_order": "M/D/Y",
        "balances": {"opening": opening, "closing": closing, "closing_date": e},
        "producer": "cell", "font": "helvetica", "page": "letter", "opening_balance": opening,
        "bank": _bank("Wrenfield Bank", "WRENFIELD"),
        "customer": ["J SAMPLE", "4 ELM ROW"],
        "blocks": [
            {"type": "text", "lines": ["Statement period 02/01/2024 to 02/29/2024"], "size": 8},
            {"type": "table", "columns": cols, "rows": rows, "date_fmt": "%m/%d/%Y", "header_rule": None,
             "opening_row": ("Balance brought forward", True), "closing_row": "Balance carried forward"},
        ],
        "notes": "Column titles drawn as pictures: the text layer holds none. One unsigned amount "
                 "column; the running balance gives the signs.",
    }


def lindqvist():
    rng = random.Random(5102)
    s, e = D("2024-03-01"), D("2024-03-28")
    rows = by_date(draw(rng, s, e, OUT, 12, -1), draw(rng, s, e, IN, 2, +1))
    opening = 3405.10
    closing = round(opening + sum(t["amount"] for t in rows), 2)
    cols = _untitled([
        {"role": "date", "x": 40},
        {"role": "desc", "x": 104},
        {"role": "out", "x": 380, "align": "right"},
        {"role": "in", "x": 460, "align": "right"},
        {"role": "balance", "x": 555, "align": "right"},
    ])
    return {
        "file": "lindqvist_untitled_2024_03", "kind": "bank", "date_order": "D/M/Y",
        "balances": {"opening": opening, "closing": closing, "closing_date": e},
        "producer": "word", "font": "dejavu", "page": "a4", "numfmt": "eu", "opening_balance": opening,
        "bank": _bank("Lindqvist Sparbank", "LINDQVIST"),
        "customer": ["A TESTSSON", "STORGATAN 9"],
        "blocks": [
            {"type": "text", "lines": ["Kontoutdrag 01.03.2024 - 28.03.2024"], "size": 8},
            {"type": "table", "columns": cols, "rows": rows, "date_fmt": "%d.%m.%Y", "numfmt": "eu",
             "header_rule": None, "balance_style": "crdr_mixed"},
        ],
        "notes": "No column titles; money out and money in in two columns, balances marked Cr/Dr, "
                 "decimal comma; each word placed on its own.",
    }


def hollins():
    # A loan schedule: the balance falls by each payment's principal, the
    # payment and the interest stand beside it on every row.
    rate = 0.055 / 12
    balance = 12000.00
    payment = 515.30
    rows = []
    day = D("2024-01-15")
    for k in range(12):
        interest = round(balance * rate, 2)
        principal = round(payment - interest, 2)
        balance = round(balance - principal, 2)
        rows.append(tx(day.replace(month=k + 1), -principal, "",
                       ref=fmt_number(payment, "us"), code=fmt_number(interest, "us")))
    cols = _untitled([
        {"role": "date", "x": 40},
        {"role": "ref", "x": 200, "align": "right"},
        {"role": "type", "x": 300, "align": "right"},
        {"role": "abs", "x": 400, "align": "right"},
        {"role": "balance", "x": 520, "align": "right"},
    ])
    return {
        "file": "hollins_loan_schedule_2024", "kind": "bank", "date_order": "M/D/Y",
        "producer": "cell", "font": "helvetica", "page": "letter", "opening_balance": 12000.00,
        "bank": _bank("Hollins Credit Union", "HOLLINS"),
        "customer": ["B EXAMPLE", "12 MILL LANE"],
        "blocks": [
            {"type": "text", "lines": ["Repayment schedule of your personal loan"], "size": 9},
            {"type": "table", "columns": cols, "rows": rows, "date_fmt": "%m/%d/%Y", "header_rule": None,
             "not_transactions": True},
        ],
        "expect": "none",
        "notes": "A loan schedule without titles: no statement table.",
    }


def tarnby():
    rng = random.Random(5103)
    s, e = D("2024-04-01"), D("2024-04-30")
    rows = by_date(draw(rng, s, e, OUT, 16, -1), draw(rng, s, e, IN, 3, +1))
    for t in rows:
        t["code"] = rng.choice(["POS", "DD", "FPI", "ATM"])
    opening = 812.44
    closing = round(opening + sum(t["amount"] for t in rows), 2)
    cols = _untitled([
        {"role": "date", "x": 40},
        {"role": "desc", "x": 96},
        {"role": "type", "x": 290},
        {"role": "out", "x": 400, "align": "right"},
        {"role": "in", "x": 480, "align": "right"},
        {"role": "balance", "x": 556, "align": "right"},
    ])
    # Titles set left, each ending well before its amounts, which are set
    # right: the amounts of money out stand nearer the title of money in.
    titles = [[(40, "Date", "left"), (96, "Particulars", "left"), (290, "Chnl", "left"),
               (330, "Debit", "left"), (410, "Credit", "left"), (500, "Balance", "left")]]
    return {
        "file": "tarnby_narrow_titles_2024_04", "kind": "bank", "date_order": "D/M/Y",
        "balances": {"opening": opening, "closing": closing, "closing_date": e},
        "producer": "glyph", "font": "helvetica", "page": "a4", "opening_balance": opening,
        "bank": _bank("Tarnby Savings", "TARNBY"),
        "customer": ["C PERSON", "7 QUAY ROAD"],
        "blocks": [
            {"type": "text", "lines": ["Statement 01/04/2024 - 30/04/2024"], "size": 8},
            {"type": "pairs", "rows": titles, "bold": True, "after_gap": 0},
            {"type": "table", "columns": cols, "rows": rows, "date_fmt": "%d/%m/%y",
             "header_rule": None, "opening_row": ("Opening balance", True),
             "closing_row": "Closing balance"},
        ],
        "notes": "Short titles set left over amounts set right; an unknown column between "
                 "description and money; glyphs placed one by one.",
    }


ALL = [wrenfield, lindqvist, hollins, tarnby]
