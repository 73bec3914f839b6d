# Makes scan_lamp_shadow.pdf: one page of dated rows down to its bottom edge,
# then photographed under a lamp (the lower right in shade):
#   python3 scan_lamp_shadow.py && scan.py lamp_page.pdf scan_lamp_shadow.pdf --photo 1 --dpi 200 --seed 3
# (scan.py: the statement tools of the shared workspace). Prints the amounts.
from reportlab.lib.pagesizes import letter
from reportlab.pdfgen import canvas
import random
rng = random.Random(7)
c = canvas.Canvas("lamp_page.pdf", pagesize=letter)
w, h = letter
c.setFont("Helvetica-Bold", 9)
c.drawString(40, h - 60, "DATE"); c.drawString(100, h - 60, "DESCRIPTION"); c.drawRightString(565, h - 60, "AMOUNT")
c.setFont("Helvetica", 8)
shops = ["HARBOUR BAKERY", "NORTHGATE FUEL", "LINDEN BOOKS", "ORCHARD GROCERS", "TRAM PASS TOPUP", "RIVERSIDE CAFE"]
y = h - 78
day = 2
rows = []
while y > 40:
    amt = "%.2f" % (rng.randint(300, 30000) / 100.0)
    c.drawString(40, y, "03/%02d" % day)
    c.drawString(100, y, rng.choice(shops))
    c.drawRightString(565, y, amt)
    rows.append(amt)
    y -= 14
    day = min(28, day + (1 if rng.random() < 0.5 else 0))
c.save()
print(len(rows)); print(" ".join(rows))
