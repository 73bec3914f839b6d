"""Statements whose descriptions run over several lines, the date and the
amounts printed on one of them: the last (blocks above their amount line),
the middle (blocks centred on it) or the first (blocks below it). Every line
is set at the same pitch, so only the table's own rows tell where a block
belongs. For the description-block tests (tests/parser/statements_test.cpp).
Rendered with the project's statement maker:
make.py OUTDIR description_block_statements.py

  elmstead_above_2024_04    blocks above their amount line under a first line
                            'Balance brought forward', US numbers
  fallowmere_centred_2024_05  blocks of three lines centred on their amount
                              line, day/month dates, decimal comma
  gorsebrook_below_2024_06  blocks below their amount line, at the same pitch
"""
import random

import stmtgen
from stmtgen import D, fmt_number
from txgen import by_date, draw

OUT = [("CARD PURCHASE", 8, 140, ["HILLTOP MARKET {n}", "TERMINAL {r}"]),
       ("DIRECT DEBIT", 40, 90, ["WESTERN WATER UTILITY", "MANDATE {r}"]),
       ("STANDING ORDER", 300, 300, ["RENT APARTMENT 4B", "REF {r}"]),
       ("CASH WITHDRAWAL", 20, 100, ["ATM HIGH STREET {n}", "CARD 0412"])]
IN = [("CREDIT TRANSFER", 900, 1500, ["SALARY NORTHWIND LTD", "PAYROLL {r}"]),
      ("INWARD PAYMENT", 10, 60, ["REFUND ONLINE STORE", "ORDER {r}"])]

_plain_table = stmtgen.Layout.table


def _table(self, t):
    """A table whose description lines stand above or around the line that
    carries the date and the amounts, all lines at one pitch."""
    place = t.get("desc_place")
    if place not in ("above", "around"):
        return _plain_table(self, t)
    if t.get("title"):
        self.ensure(60)
        self.R.text(self.margin, self.y, t["title"], size=t.get("title_size", 10), bold=True)
        self.y += t.get("title_gap", 16)
    self.ensure(40)
    self.table_header(t)
    if t.get("opening_row"):
        self.plain_row(t, {"desc": t["opening_row"], "balance": fmt_number(self.balance, t.get("numfmt", self.numfmt))})
    cols = t["columns"]
    self._prev_date = None
    for tx in t["rows"]:
        self._bal_before = self.balance
        texts = [self.cell_texts(t, c, tx) for c in cols]
        n = max(len(v) for v in texts)
        at = n - 1 if place == "above" else (n - 1) // 2
        self.ensure(n * self.lh, t)
        for c, lines in zip(cols, texts):
            if c["role"] == "desc":
                for k, s in enumerate(lines):
                    self.R.text(c["x"], self.y + k * self.lh, s, size=self.fs)
            elif lines and lines[0]:
                self.R.text(c["x"], self.y + at * self.lh, lines[0], size=self.fs, align=c.get("align", "left"))
        self.y += n * self.lh
    self.y += t.get("after_gap", 14)


stmtgen.Layout.table = _table


def _statement(file, seed, place, start, end, numfmt, date_fmt, order, producer, opening_row=None):
    rng = random.Random(seed)
    s, e = D(start), D(end)
    rows = by_date(draw(rng, s, e, OUT, 12, -1), draw(rng, s, e, IN, 3, +1))
    opening = 1480.25
    closing = round(opening + sum(t["amount"] for t in rows), 2)
    cols = [{"title": "Date", "role": "date", "x": 44},
            {"title": "Details", "role": "desc", "x": 110},
            {"title": "Paid out", "role": "out", "x": 390, "align": "right"},
            {"title": "Paid in", "role": "in", "x": 470, "align": "right"},
            {"title": "Balance", "role": "balance", "x": 556, "align": "right"}]
    name = file.split("_")[0].capitalize()
    return {
        "file": file, "kind": "bank", "date_order": order,
        "balances": {"opening": opening, "closing": closing, "closing_date": e},
        "producer": producer, "font": "helvetica", "page": "a4", "numfmt": numfmt, "opening_balance": opening,
        "line_height": 10.5,
        "bank": {"name": name + " Bank", "logo": name.upper(), "address": [name + " Bank", "2 Market Square"]},
        "customer": ["P EXAMPLE", "7 Lark Rise"],
        "summary": {"title": "Summary", "x": 330, "y": 96, "rows": [
            ("Period %s to %s" % (s.strftime(date_fmt), e.strftime(date_fmt)), ""),
            ("Opening balance", fmt_number(opening, numfmt)),
            ("Closing balance", fmt_number(closing, numfmt))]},
        "blocks": [{"type": "table", "title": "Your transactions", "columns": cols, "rows": rows,
                    "date_fmt": date_fmt, "desc_place": place, "cont_lh": 10.5, "numfmt": numfmt,
                    "opening_row": opening_row}],
        "notes": "descriptions of three lines %s their amount line, one pitch throughout" % place,
    }


def above():
    return _statement("elmstead_above_2024_04", 6101, "above", "2024-04-01", "2024-04-30", "us", "%m/%d/%Y",
                      "M/D/Y", "word", opening_row="Balance brought forward")


def centred():
    return _statement("fallowmere_centred_2024_05", 6102, "around", "2024-05-01", "2024-05-31", "eu",
                      "%d.%m.%Y", "D/M/Y", "cell")


def below():
    return _statement("gorsebrook_below_2024_06", 6103, "below", "2024-06-01", "2024-06-30", "us", "%d/%m/%Y",
                      "D/M/Y", "cairo")


ALL = [above, centred, below]
