// The floor of the benchmark: the least any conversion has to do. Opens the
// statement with MuPDF and builds every page's structured text, with the
// same text options the converter uses, and writes nothing. A conversion
// cannot be faster than this; the benchmark reports how far above it it is.
//
//   bench_floor STATEMENT.pdf

extern "C" {
#include <mupdf/fitz.h>
}

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_floor STATEMENT.pdf\n");
        return 2;
    }
    fz_context* ctx = fz_new_context(nullptr, nullptr, FZ_STORE_DEFAULT);
    if (ctx == nullptr)
        return 1;
    fz_document* volatile doc = nullptr;
    volatile int pages = 0;
    volatile int chars = 0;
    volatile int failed = 0;
    fz_var(doc);
    fz_try(ctx)
    {
        fz_register_document_handlers(ctx);
        doc = fz_open_document(ctx, argv[1]);
        pages = fz_count_pages(ctx, doc);
        fz_stext_options options {};
        options.flags = FZ_STEXT_PRESERVE_WHITESPACE | FZ_STEXT_INHIBIT_SPACES;
        for (int index = 0; index < pages; ++index) {
            fz_page* page = fz_load_page(ctx, doc, index);
            fz_stext_page* text = fz_new_stext_page_from_page(ctx, page, &options);
            // Touch every character so that nothing of the walk can be left out.
            for (fz_stext_block* block = text->first_block; block != nullptr; block = block->next) {
                if (block->type != FZ_STEXT_BLOCK_TEXT)
                    continue;
                for (fz_stext_line* line = block->u.t.first_line; line != nullptr; line = line->next)
                    for (fz_stext_char* ch = line->first_char; ch != nullptr; ch = ch->next)
                        chars = chars + 1;
            }
            fz_drop_stext_page(ctx, text);
            fz_drop_page(ctx, page);
        }
    }
    fz_always(ctx)
        fz_drop_document(ctx, doc);
    fz_catch(ctx)
        failed = 1;
    fz_drop_context(ctx);
    if (failed != 0) {
        std::fprintf(stderr, "bench_floor: cannot read %s\n", argv[1]);
        return 1;
    }
    std::fprintf(stderr, "%d pages, %d characters\n", static_cast<int>(pages), static_cast<int>(chars));
    return 0;
}
