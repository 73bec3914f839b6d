"""Statements whose lines that are no transactions look like some, for the
line-class tests (tests/parser/statements_test.cpp).
Rendered with the project's statement maker:  make.py OUTDIR line_class_statements.py

  moorcroft_card_2015_06      a card statement whose charges include a balance
                              protection premium and a balance transfer, dated
                              rows like any other, dates printed without year;
                              it prints no balance, so no proof picks the rows
  bramblewood_checking_2023_09
                              a checking statement whose summary box prints its
                              balances under column titles, and whose table is
                              followed by a grid of daily closing balances
                              (date and balance pairs, three to a line)
  quillon_schedule_2024_05    a checking statement followed by a titled loan
                              repayment schedule (instalment = interest +
                              principal, the balance owing falling by the
                              principal), which gives no transactions
"""
import random
from stmtgen import D, fmt_number
from txgen import by_date, draw, tx

CARD_BUYS = [("CORNER GROCERY 114 HALIFAX NS", 12, 140), ("HARBOUR FUEL 7 DARTMOUTH NS", 30, 80),
             ("PAGEWORTH BOOKS ONLINE", 9, 60), ("NORTHSHORE PHONE CO", 40, 90)]


def card_with_balance_products():
    rng = random.Random(91)
    s, e = D("2015-05-20"), D("2015-06-19")
    buys = draw(rng, s, e, CARD_BUYS, 12, -1)
    extra = [tx(D("2015-06-01"), -400.00, "BALANCE TRANSFER FROM OTHER CARD"),
             tx(D("2015-06-19"), -17.45, "BALANCE PROTECTION PLAN (INCL TAX)"),
             tx(D("2015-06-05"), 250.00, "PAYMENT RECEIVED - THANK YOU")]
    rows = by_date(buys, extra)
    cols = [{"title": ["TRANSACTION", "DATE"], "role": "date", "x": 44},
            {"title": ["POSTING", "DATE"], "role": "post", "x": 110},
            {"title": "ACTIVITY DESCRIPTION", "role": "desc", "x": 180},
            {"title": "AMOUNT($)", "role": "card_signed", "x": 560, "align": "right"}]
    return {
        "file": "moorcroft_card_2015_06", "kind": "card", "date_order": "M/D/Y",
        "producer": "word", "font": "helvetica", "page": "letter",
        "bank": {"name": "Moorcroft Card Services", "logo": "MOORCROFT",
                 "address": ["Moorcroft Classic Visa", "PO Box 41, Station A", "Halifax NS"]},
        "customer": ["R QUARRINGTON", "12 Birch Row", "Halifax NS"],
        # No balance in words the reader takes: the rows alone must be right.
        "summary": {"title": "Your account", "x": 340, "y": 86, "rows": [
            ("Statement date: June 19, 2015", ""),
            ("Credit limit", "$3,000.00"),
            ("Minimum payment", "$10.00")]},
        "blocks": [
            {"type": "table", "title": "ACCOUNT ACTIVITY", "columns": cols, "rows": rows,
             "date_fmt": lambda d: d.strftime("%b %d").upper()},
        ],
        "notes": "dated charges named BALANCE PROTECTION and BALANCE TRANSFER are transactions",
    }


OUT = [("MAPLE STREET DINER", 6, 40, None), ("POS DB HILLTOP MARKET", 12, 140, None),
       ("ATM WITHDRAWAL", 20, 100, None), ("ELECTRIC COOP", 60, 120, None)]
IN = [("DEPOSIT", 100, 900, None), ("MOBILE DEPOSIT", 20, 200, None)]


def daily_balances_after_table():
    rng = random.Random(92)
    s, e = D("2023-09-01"), D("2023-09-30")
    rows = by_date(draw(rng, s, e, OUT, 16, -1), draw(rng, s, e, IN, 4, +1))
    opening = 318.40
    balance, daily = opening, {}
    for t in rows:
        balance = round(balance + t["amount"], 2)
        daily[t["date"]] = balance
    closing = balance
    cells = sorted(daily.items())
    per = (len(cells) + 2) // 3
    grid = [[(48, "Date", "left"), (150, "Balance", "right"), (250, "Date", "left"), (352, "Balance", "right"),
             (452, "Date", "left"), (556, "Balance", "right")]]
    for r in range(per):
        line = []
        for part in range(3):
            k = part * per + r
            if k < len(cells):
                d, b = cells[k]
                line += [(48 + part * 202, d.strftime("%m-%d"), "left"),
                         (150 + part * 202 + (part == 2) * 2, fmt_number(b, "us"), "right")]
        grid.append(line)
    deposits = sum(t["amount"] for t in rows if t["amount"] > 0)
    withdrawals = -sum(t["amount"] for t in rows if t["amount"] < 0)
    cols = [{"title": "Date", "role": "date", "x": 44},
            {"title": "Credits", "role": "in", "x": 140, "align": "right"},
            {"title": "Debits", "role": "out", "x": 210, "align": "right"},
            {"title": "Balance", "role": "balance", "x": 280, "align": "right"},
            {"title": "Description", "role": "desc", "x": 300}]
    return {
        "file": "bramblewood_checking_2023_09", "kind": "bank", "date_order": "M/D/Y",
        "balances": {"opening": opening, "closing": closing, "closing_date": e},
        "producer": "cell", "font": "helvetica", "page": "letter", "opening_balance": opening,
        "bank": {"name": "Bramblewood Savings Bank", "logo": "BRAMBLEWOOD",
                 "address": ["Bramblewood Savings Bank", "200 Court Street"]},
        "customer": ["J DOE HANDYMAN LLC", "9 Elm Court"],
        "head_lines": [(380, 80, "Statement Period September 1 - September 30, 2023", 8.5, False)],
        "blocks": [
            {"type": "pairs", "title": "Summary of Accounts", "rows": [
                [(44, "ACCOUNT", "left"), (300, "BEGINNING", "right"), (380, "TOTAL", "right"),
                 (460, "TOTAL", "right"), (556, "ENDING", "right")],
                [(44, "", "left"), (300, "BALANCE", "right"), (380, "CREDITS", "right"),
                 (460, "DEBITS", "right"), (556, "BALANCE", "right")],
                [(44, "Checking 4410027", "left"), (300, fmt_number(opening, "us"), "right"),
                 (380, fmt_number(deposits, "us"), "right"), (460, fmt_number(withdrawals, "us"), "right"),
                 (556, fmt_number(closing, "us"), "right")]]},
            {"type": "table", "title": "Transactions", "columns": cols, "rows": rows, "date_fmt": "%m-%d"},
            {"type": "pairs", "title": "Daily Closing Balances", "rows": grid},
        ],
        "notes": "balances under column titles in the summary box; a date and balance grid after the table",
    }


def schedule_after_table():
    rng = random.Random(93)
    s, e = D("2024-05-01"), D("2024-05-31")
    rows = by_date(draw(rng, s, e, OUT, 12, -1), draw(rng, s, e, IN, 3, +1))
    owing, rate, instalment = 8400.00, 0.0075, 412.60
    grid = [[(44, "Due date", "left"), (200, "Instalment", "right"), (300, "Interest", "right"),
             (400, "Principal", "right"), (520, "Balance owing", "right")]]
    for month in range(1, 7):
        interest = round(owing * rate, 2)
        principal = round(instalment - interest, 2)
        owing = round(owing - principal, 2)
        grid.append([(44, "%02d/15/2024" % month, "left"), (200, fmt_number(instalment, "us"), "right"),
                     (300, fmt_number(interest, "us"), "right"), (400, fmt_number(principal, "us"), "right"),
                     (520, fmt_number(owing, "us"), "right")])
    cols = [{"title": "Date", "role": "date", "x": 44},
            {"title": "Description", "role": "desc", "x": 110},
            {"title": "Withdrawals", "role": "out", "x": 380, "align": "right"},
            {"title": "Deposits", "role": "in", "x": 460, "align": "right"}]
    return {
        "file": "quillon_schedule_2024_05", "kind": "bank", "date_order": "M/D/Y",
        "producer": "word", "font": "helvetica", "page": "letter",
        "bank": {"name": "Quillon Community Bank", "logo": "QUILLON",
                 "address": ["Quillon Community Bank", "5 Ferry Road"]},
        "customer": ["M SAMPLE", "31 Orchard Way"],
        # No balance printed: only the schedule's own figures tell it apart.
        "summary": {"title": "Account summary", "x": 330, "y": 96, "rows": [
            ("Period 05/01/2024 to 05/31/2024", "")]},
        "blocks": [
            {"type": "table", "title": "Account activity", "columns": cols, "rows": rows, "date_fmt": "%m/%d/%Y"},
            {"type": "pairs", "title": "Your personal loan: repayments this year", "rows": grid},
        ],
        "notes": "a titled loan repayment schedule after the transactions, its months around the period",
    }


ALL = [card_with_balance_products, daily_balances_after_table, schedule_after_table]
