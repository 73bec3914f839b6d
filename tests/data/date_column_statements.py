"""Statements that print two dates per row, for the choice of the column that
dates the row (tests/parser/datecolumns_test.cpp). Rendered with the
project's statement maker: make.py OUTDIR date_column_statements.py

In each truth JSON, "date" is the transaction's own date and "post" the
other date printed where the two differ: the posting date on the cards and
osterby, the value date on mezzadri.

  puffin_card_2024_01      a card whose Posting Date column stands left of
                            its Transaction Date column; dates without a
                            year across the year end, rows in posting
                            order, a purchase made before the period and
                            posted inside it; previous and new balance in
                            a summary box
  mezzadri_valuta_2024_05   an Italian account whose value date column
                            (Data valuta) stands left of the booking date
                            (Data contabile); value dates a few days either
                            side, across a month end; running balance,
                            decimal comma
  osterby_two_dates_2024_03 a bank account with two date columns both
                            titled 'Date' (transaction date, then posting
                            date), newest first: only the posting dates
                            show the order, and the running balance is
                            proven only when the rows are read oldest first
                            by them
  fjellstad_card_2024_02    a euro card printing the amount in the currency
                            paid beside the amount in euro ('Original
                            amount' 'USD 45.00', 'Amount (EUR)'), and a
                            second line '45.00 USD @ 1.0934' under the
                            description: the euro amount is the row's, the
                            foreign one stays in the memo
  sollentuna_card_2024_04   a krona card with two columns titled 'Amount':
                            the account's first, then the currency and the
                            amount paid on every row (kronor repeated on
                            purchases at home); only the balances tell the
                            account's amount from the other
"""

import datetime as dt
import random

from stmtgen import D, fmt_number
from txgen import draw, tx

CARD_BUYS = [("HARBOUR LIGHT CAFE PORTLAND ME", 6, 28), ("NORTHWIND BOOKS 800-555-0142 NY", 12, 60),
             ("PINECREST FUEL 14 BANGOR ME", 30, 70), ("GRANITE STATE GROCERY", 25, 140),
             ("LANTERN CINEMA 6 AUGUSTA ME", 10, 40)]
IT_OUT = [("PAGAMENTO POS SUPERMERCATO LA SPIGA", 12, 90), ("ADDEBITO SDD ENERGIA CHIARA", 60, 130),
          ("PRELIEVO BANCOMAT FIL. 0412", 50, 50), ("PAGAMENTO POS FARMACIA SAN MARCO", 5, 40)]
IT_IN = [("BONIFICO A VOSTRO FAVORE STIPENDIO", 1800, 2100)]
DK_OUT = [("KOBMAND HANSEN", 8, 90), ("NORDLYS ENERGI", 70, 120), ("BAGERIET SVANEN", 3, 20),
          ("TOGBILLET DSB", 10, 60)]


def puffin():
    rng = random.Random(7201)
    s, e = D("2023-12-18"), D("2024-01-17")
    buys = draw(rng, s, e, CARD_BUYS, 12, -1)
    for t in buys:
        t["post"] = min(t["date"] + dt.timedelta(days=rng.choice([1, 2, 3])), e)
    # Bought before the period, posted inside it; bought on 30 December,
    # posted in the new year.
    buys.append(tx(D("2023-12-15"), -84.20, "SEASIDE INN KENNEBUNK ME", post=D("2023-12-19")))
    buys.append(tx(D("2023-12-30"), -36.75, "HARBOUR LIGHT CAFE PORTLAND ME", post=D("2024-01-02")))
    pays = [tx(D("2024-01-05"), 600.00, "PAYMENT - THANK YOU", post=D("2024-01-05"))]
    rows = sorted(buys + pays, key=lambda t: (t.get("post") or t["date"], t["date"]))
    prev = 912.40
    new = round(prev - sum(t["amount"] for t in rows), 2)
    cols = [{"title": ["Posting", "Date"], "role": "post", "x": 44},
            {"title": ["Transaction", "Date"], "role": "date", "x": 100},
            {"title": "Description", "role": "desc", "x": 170},
            {"title": "Amount", "role": "card_signed", "x": 568, "align": "right"}]
    return {
        "file": "puffin_card_2024_01", "kind": "card", "date_order": "M/D/Y",
        "balances": {"opening": prev, "closing": new, "closing_date": e},
        "producer": "word", "font": "helvetica", "page": "letter",
        "bank": {"name": "Puffin Card Services", "logo": "PUFFIN", "address": ["P.O. Box 4410", "Dover, DE 19903"]},
        "customer": ["MORGAN T ALVES", "14 CLIFF ROAD", "CAMDEN ME 04843"],
        "summary": {"title": "Account Summary", "x": 340, "y": 86, "rows": [
            ("Statement Period: 12/18/2023 to 01/17/2024", ""),
            ("Previous Balance", "$" + fmt_number(prev, "us")),
            ("New Balance", "$" + fmt_number(new, "us")),
            ("Minimum Payment Due", "$25.00"),
            ("Payment Due Date", "02/11/2024"),
            ("Credit Limit", "$5,000.00")]},
        "blocks": [
            {"type": "text", "lines": ["TRANSACTIONS"], "size": 11, "bold": True},
            {"type": "table", "columns": cols, "rows": rows, "date_fmt": "%m/%d", "header_rule": "line"},
        ],
        "notes": "Card; Posting Date left of Transaction Date, yearless dates across the year end, "
                 "rows in posting order; one purchase made before the period.",
    }


def mezzadri():
    rng = random.Random(7202)
    s, e = D("2024-05-02"), D("2024-05-29")
    rows = draw(rng, s, e, IT_OUT, 11, -1) + draw(rng, s, e, IT_IN, 1, +1)
    rows.append(tx(D("2024-05-31"), -23.40, "PAGAMENTO POS FARMACIA SAN MARCO"))
    rows.sort(key=lambda t: t["date"])
    for t in rows:
        t["post"] = t["date"] + dt.timedelta(days=rng.choice([-2, -1, 0, 1, 3]))
    rows[-1]["post"] = D("2024-06-03")       # booked on the 31st, value in June
    opening = 1432.18
    closing = round(opening + sum(t["amount"] for t in rows), 2)
    cols = [{"title": ["Data", "valuta"], "role": "post", "x": 40},
            {"title": ["Data", "contabile"], "role": "date", "x": 96},
            {"title": "Descrizione operazioni", "role": "desc", "x": 160},
            {"title": "Importo (EUR)", "role": "signed", "x": 470, "align": "right"},
            {"title": "Saldo (EUR)", "role": "balance", "x": 555, "align": "right"}]
    return {
        "file": "mezzadri_valuta_2024_05", "kind": "bank", "date_order": "D/M/Y",
        "balances": {"opening": opening, "closing": closing, "closing_date": D("2024-05-31")},
        "producer": "cell", "font": "dejavu", "page": "a4", "numfmt": "eu", "opening_balance": opening,
        "bank": {"name": "Banca Mezzadri", "logo": "MEZZADRI", "address": ["Via Roma 12", "43121 Parma"]},
        "customer": ["SIG.RA LUCIA FERRANTE", "VIA GARIBALDI 8", "43121 PARMA"],
        "blocks": [
            {"type": "text", "lines": ["Estratto conto dal 01/05/2024 al 31/05/2024"], "size": 8},
            {"type": "table", "columns": cols, "rows": rows, "date_fmt": "%d/%m/%Y", "numfmt": "eu",
             "header_rule": "line", "opening_row": ("SALDO INIZIALE", True), "closing_row": "SALDO FINALE"},
        ],
        "notes": "Value date left of the booking date; the booking date dates the row.",
    }


def osterby():
    rng = random.Random(7203)
    s, e = D("2024-03-01"), D("2024-03-29")
    rows = draw(rng, s, e, DK_OUT, 12, -1)
    for t in rows:
        t["post"] = t["date"]
        t["date"] = t["date"] - dt.timedelta(days=rng.choice([0, 1, 2, 4]))
    # A hotel paid in February and posted at the end of March, and the
    # oldest posting paid a day later than it: by the transaction dates the
    # list would read oldest first.
    rows.append(tx(D("2024-02-26"), -212.00, "HOTEL SKAGEN STRAND", post=D("2024-03-30")))
    rows.append(tx(D("2024-02-28"), -15.50, "BAGERIET SVANEN", post=D("2024-03-01")))
    chronological = sorted(rows, key=lambda t: (t["post"], t["date"]))
    opening = 2406.55
    balance = opening
    for t in chronological:
        balance = round(balance + t["amount"], 2)
        t["ref"] = fmt_number(balance, "us")
    closing = balance
    newest_first = list(reversed(chronological))
    cols = [{"title": "Date", "role": "date", "x": 40},
            {"title": "Date", "role": "post", "x": 96},
            {"title": "Description", "role": "desc", "x": 160},
            {"title": "Amount", "role": "signed", "x": 440, "align": "right"},
            {"title": "Balance", "role": "ref", "x": 540, "align": "right"}]
    return {
        "file": "osterby_two_dates_2024_03", "kind": "bank", "date_order": "M/D/Y",
        "balances": {"opening": opening, "closing": closing, "closing_date": D("2024-03-31")},
        "producer": "cell", "font": "helvetica", "page": "letter",
        "bank": {"name": "Osterby Sparekasse", "logo": "OSTERBY", "address": ["Havnegade 3", "Osterby"]},
        "customer": ["K JENSEN", "STRANDVEJ 21"],
        "blocks": [
            {"type": "text", "lines": ["Statement period 03/01/2024 to 03/31/2024"], "size": 8},
            {"type": "table", "columns": cols, "rows": newest_first, "date_fmt": "%m/%d/%Y",
             "header_rule": None},
        ],
        "notes": "Two date columns both titled Date: transaction date then posting date; newest first; the "
                 "balance printed after each row in posting order.",
    }


FOREIGN_BUYS = [("AIRLINK SHUTTLE DENVER CO", "USD", 1.0934, 18, 60),
                ("CAFE NORDHAVN COPENHAGEN", "DKK", 7.4561, 60, 300),
                ("BOOKSHOP ON THE STRAND LONDON", "GBP", 0.8571, 8, 40)]


def fjellstad():
    rng = random.Random(7204)
    s, e = D("2024-02-01"), D("2024-02-29")
    rows = draw(rng, s, e, [(t, lo, hi) for t, _, _, lo, hi in FOREIGN_BUYS], 9, -1)
    rows += draw(rng, s, e, CARD_BUYS, 4, -1)
    rows.sort(key=lambda t: t["date"])
    for t in rows:
        entry = next((f for f in FOREIGN_BUYS if f[0] == t["desc"][0]), None)
        if entry:
            paid = round(-t["amount"] * entry[2], 2)
            t["ref"] = "%s %s" % (entry[1], fmt_number(paid, "eu"))
            t["desc"] = t["desc"] + ["%s %s @ %s" % (fmt_number(paid, "eu"), entry[1],
                                                      ("%.4f" % entry[2]).replace(".", ","))]
    prev = 455.10
    new = round(prev - sum(t["amount"] for t in rows), 2)
    cols = [{"title": "Date", "role": "date", "x": 40},
            {"title": "Description", "role": "desc", "x": 96},
            {"title": "Original amount", "role": "ref", "x": 400, "align": "right"},
            {"title": "Amount (EUR)", "role": "card_signed", "x": 555, "align": "right"}]
    eu = lambda v: fmt_number(v, "eu")
    return {
        "file": "fjellstad_card_2024_02", "kind": "card", "date_order": "D/M/Y",
        "balances": {"opening": prev, "closing": new, "closing_date": e},
        "producer": "cell", "font": "dejavu", "page": "a4", "numfmt": "eu",
        "bank": {"name": "Fjellstad Kort", "logo": "FJELLSTAD", "address": ["Postboks 12", "Oslo"]},
        "customer": ["INGRID BERG", "TORGGATA 5"],
        "summary": {"title": "Card summary", "x": 330, "y": 86, "rows": [
            ("Period 01/02/2024 - 29/02/2024", ""),
            ("Previous balance", eu(prev)),
            ("New balance", eu(new)),
            ("Minimum payment due", eu(25)),
            ("Credit limit", eu(3000))]},
        "blocks": [
            {"type": "table", "columns": cols, "rows": rows, "date_fmt": "%d/%m/%Y", "numfmt": "eu",
             "header_rule": "line"},
        ],
        "notes": "Euro card; the amount paid in another currency printed beside the euro amount and "
                 "again under the description with the rate.",
    }


def sollentuna():
    rng = random.Random(7205)
    s, e = D("2024-04-01"), D("2024-04-30")
    abroad = [("AIRLINK SHUTTLE DENVER CO", "USD", 0.0921, 200, 600),
              ("CAFE NORDHAVN COPENHAGEN", "DKK", 0.6482, 150, 900)]
    home = [("ICA NARA SOLLENTUNA", 80, 900), ("SL RESEKORT", 40, 970), ("APOTEK HJARTAT", 60, 300)]
    rows = draw(rng, s, e, [(t, lo, hi) for t, _, _, lo, hi in abroad], 5, -1) + draw(rng, s, e, home, 7, -1)
    rows.sort(key=lambda t: t["date"])
    for t in rows:
        entry = next((f for f in abroad if f[0] == t["desc"][0]), None)
        code, rate = (entry[1], entry[2]) if entry else ("SEK", 1.0)
        t["code"] = code
        t["ref"] = fmt_number(-t["amount"] * rate, "eu")
    prev = 3120.50
    new = round(prev - sum(t["amount"] for t in rows), 2)
    cols = [{"title": "Date", "role": "date", "x": 40},
            {"title": "Description", "role": "desc", "x": 96},
            {"title": "Amount", "role": "card_signed", "x": 380, "align": "right"},
            {"title": "Currency", "role": "type", "x": 410},
            {"title": "Amount", "role": "ref", "x": 555, "align": "right"}]
    eu = lambda v: fmt_number(v, "eu")
    return {
        "file": "sollentuna_card_2024_04", "kind": "card", "date_order": "Y/M/D",
        "balances": {"opening": prev, "closing": new, "closing_date": e},
        "producer": "cell", "font": "dejavu", "page": "a4", "numfmt": "eu",
        "bank": {"name": "Sollentuna Kort", "logo": "SOLLENTUNA", "address": ["Box 118", "Sollentuna"]},
        "customer": ["ASTRID LUND", "VASAVAGEN 3"],
        "summary": {"title": "Card summary", "x": 330, "y": 86, "rows": [
            ("Period 2024-04-01 - 2024-04-30", ""),
            ("Previous balance", eu(prev)),
            ("New balance", eu(new)),
            ("Minimum payment due", eu(300)),
            ("Credit limit", eu(20000))]},
        "blocks": [
            {"type": "table", "columns": cols, "rows": rows, "date_fmt": "%Y-%m-%d", "numfmt": "eu",
             "header_rule": "line"},
        ],
        "notes": "Two columns titled Amount: the account's in kronor, then the amount paid in its "
                 "currency on every row.",
    }


ALL = [puffin, mezzadri, osterby, fjellstad, sollentuna]
