#pragma once
// What the pictures on one page tell about it: how much of the page they
// cover and at what resolution the densest of them was made. A scanned
// page is one picture over the whole page.

struct TPdfPageImages {
    int count = 0;
    // Share of the page's area under pictures, 0 to 1 (overlaps are
    // counted once only when one picture holds the other).
    double coverage = 0;
    // Pixels per inch of the densest picture as placed on the page; 0 when
    // there is none.
    double dpi = 0;
};
