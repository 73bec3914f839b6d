"""Statements that say whose account they are, for the identity and ledger
balance tests (tests/app/accountidentity_test.cpp). Rendered with the
project's statement maker:  make.py OUTDIR identity_statements.py

  kestrel_two_accounts_2024_03   a current and a savings account in one PDF,
                                 each with its own number, opening and
                                 closing balance (GBP)
  osprey_running_balance_2024_05 a Swiss account (IBAN, CHF, printed period)
                                 whose only balances are the running balances
                                 on its rows: no opening, closing or summary
"""

import random

from stmtgen import D, fmt_number
from txgen import by_date, draw, tx

UK_OUT = [("CORNER SHOP LEEDS", 3, 40, None), ("RAIL TICKETS ONLINE", 12, 90, None),
          ("GREENLEAF ENERGY DD", 60, 120, None), ("BOOKS AND BEANS", 5, 25, None)]
UK_IN = [("SALARY NORTHWIND LTD", 1800, 2200, None)]


def kestrel():
    rng = random.Random(2401)
    s, e = D("2024-03-01"), D("2024-03-31")
    current = by_date(draw(rng, s, e, UK_OUT, 9, -1), draw(rng, s, e, UK_IN, 1, +1))
    opening = 1520.40
    closing = round(opening + sum(t["amount"] for t in current), 2)
    saver_opening = 8000.00
    saver = [tx(D("2024-03-04"), 250.00, "TRANSFER FROM CURRENT"),
             tx(D("2024-03-18"), -400.00, "TRANSFER TO CURRENT"),
             tx(D("2024-03-31"), 11.62, "INTEREST PAID")]
    saver_closing = round(saver_opening + sum(t["amount"] for t in saver), 2)
    # Not in the text layer: it only moves the maker's running balance from
    # the current account's closing to the savings account's opening.
    shift = tx(D("2024-03-01"), round(saver_opening - closing, 2), "", hidden=True)
    cols = [{"title": "Date", "role": "date", "x": 40},
            {"title": "Description", "role": "desc", "x": 100},
            {"title": "Paid out", "role": "out", "x": 400, "align": "right"},
            {"title": "Paid in", "role": "in", "x": 475, "align": "right"},
            {"title": "Balance", "role": "balance", "x": 555, "align": "right"}]
    return {
        "file": "kestrel_two_accounts_2024_03", "kind": "bank", "date_order": "D/M/Y",
        "producer": "cell", "font": "helvetica", "page": "a4", "opening_balance": opening,
        "bank": {"name": "Kestrel Bank", "logo": "KESTREL BANK",
                 "address": ["Kestrel Bank plc", "1 Market Street", "Leeds LS1 6AA"]},
        "customer": ["MS HARRIET OKAFOR", "14 ELM GROVE", "LEEDS LS6 2AB"],
        "head_lines": [(330, 120, "Statement 1 March 2024 to 31 March 2024", 9, True),
                       (330, 134, "Sort Code 20-44-91", 8, False),
                       (330, 146, "All amounts in GBP", 8, False)],
        "blocks": [
            {"type": "text", "lines": ["Classic Current Account   Account Number 31926054"], "size": 10, "bold": True},
            {"type": "table", "columns": cols, "rows": current, "date_fmt": "%d/%m/%Y",
             "opening_row": ("Opening balance", True), "closing_row": "Closing balance"},
            {"type": "text", "lines": ["Instant Saver   Account Number 31926089"], "size": 10, "bold": True},
            {"type": "table", "columns": cols, "rows": [shift] + saver, "date_fmt": "%d/%m/%Y",
             "opening_row": {"desc": "Opening balance", "balance": fmt_number(saver_opening, "us")},
             "closing_row": "Closing balance"},
        ],
        "truth_override": {
            "kind": "bank", "date_order": "D/M/Y", "expect": "transactions",
            "accounts": {"31926054": {"opening_balance": opening, "closing_balance": closing,
                                      "transactions": [{"date": t["date"].isoformat(), "amount": t["amount"]}
                                                       for t in current]},
                         "31926089": {"opening_balance": saver_opening, "closing_balance": saver_closing,
                                      "transactions": [{"date": t["date"].isoformat(), "amount": t["amount"]}
                                                       for t in saver]}},
            "transactions": [], "notes": "two accounts in one PDF"},
    }


CH_OUT = [("Migros Zürich", 8, 90, None), ("SBB Mobile", 4, 60, None), ("Swisscom", 40, 80, None)]
CH_IN = [("Lohn Helvetia Werke AG", 5200, 5600, None)]


def osprey():
    rng = random.Random(2402)
    s, e = D("2024-05-02"), D("2024-05-29")
    rows = by_date(draw(rng, s, e, CH_OUT, 8, -1), draw(rng, s, e, CH_IN, 1, +1))
    opening = 3104.55
    closing = round(opening + sum(t["amount"] for t in rows), 2)
    cols = [{"title": "Datum", "role": "date", "x": 40},
            {"title": "Text", "role": "desc", "x": 100},
            {"title": "Belastung", "role": "out", "x": 400, "align": "right"},
            {"title": "Gutschrift", "role": "in", "x": 475, "align": "right"},
            {"title": "Saldo", "role": "balance", "x": 555, "align": "right"}]
    return {
        "file": "osprey_running_balance_2024_05", "kind": "bank", "date_order": "D/M/Y",
        "balances": {"closing": closing, "closing_date": D("2024-05-31")},
        "producer": "cell", "font": "helvetica", "page": "a4", "opening_balance": opening, "numfmt": "ch",
        "bank": {"name": "Osprey Privatbank", "logo": "OSPREY",
                 "address": ["Osprey Privatbank AG", "Bahnhofstrasse 9", "8001 Zürich"]},
        "customer": ["Herr Jonas Keller", "Seeweg 4", "8700 Küsnacht"],
        "head_lines": [(330, 120, "Kontoauszug", 11, True),
                       (330, 134, "Zeitraum 01.05.2024 bis 31.05.2024", 8, False),
                       (330, 146, "IBAN CH93 0076 2011 6238 5295 7", 8, False),
                       (330, 158, "Kontowährung CHF", 8, False)],
        "blocks": [
            {"type": "table", "columns": cols, "rows": rows, "date_fmt": "%d.%m.%Y"},
        ],
        "notes": "Swiss account whose only balances are the running balances on its rows.",
    }


ALL = [kestrel, osprey]
