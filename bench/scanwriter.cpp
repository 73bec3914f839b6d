// Makes the OCR benchmark's scan: every page of a PDF drawn in grey at a
// resolution and written as an image-only PDF (no text layer at all), and
// each page's bitmap as a PNG file, the very bitmap the `tesseract` command
// is timed on.
//
//   bench_scan IN.pdf OUT.pdf PNG-PREFIX DPI
//
// writes OUT.pdf and PNG-PREFIX1.png, PNG-PREFIX2.png, ...

extern "C" {
#include <mupdf/fitz.h>
}

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: bench_scan IN.pdf OUT.pdf PNG-PREFIX DPI\n");
        return 2;
    }
    const float dpi = static_cast<float>(std::atof(argv[4]));
    fz_context* ctx = fz_new_context(nullptr, nullptr, FZ_STORE_DEFAULT);
    if (ctx == nullptr || dpi <= 0)
        return 1;
    fz_document* volatile doc = nullptr;
    fz_document_writer* volatile writer = nullptr;
    volatile int failed = 0;
    fz_var(doc);
    fz_var(writer);
    fz_try(ctx)
    {
        fz_register_document_handlers(ctx);
        doc = fz_open_document(ctx, argv[1]);
        writer = fz_new_pdf_writer(ctx, argv[2], "compress-images");
        const int pages = fz_count_pages(ctx, doc);
        for (int index = 0; index < pages; ++index) {
            fz_page* page = fz_load_page(ctx, doc, index);
            const fz_rect bounds = fz_bound_page(ctx, page);
            fz_pixmap* pixmap = fz_new_pixmap_from_page(ctx, page, fz_scale(dpi / 72, dpi / 72), fz_device_gray(ctx), 0);
            fz_set_pixmap_resolution(ctx, pixmap, static_cast<int>(dpi), static_cast<int>(dpi));
            const std::string png = std::string(argv[3]) + std::to_string(index + 1) + ".png";
            fz_save_pixmap_as_png(ctx, pixmap, png.c_str());
            fz_image* image = fz_new_image_from_pixmap(ctx, pixmap, nullptr);
            fz_device* device = fz_begin_page(ctx, writer, bounds);
            const float width = bounds.x1 - bounds.x0;
            const float height = bounds.y1 - bounds.y0;
            fz_fill_image(ctx, device, image, fz_make_matrix(width, 0, 0, height, bounds.x0, bounds.y0), 1,
                          fz_default_color_params);
            fz_end_page(ctx, writer);
            fz_drop_image(ctx, image);
            fz_drop_pixmap(ctx, pixmap);
            fz_drop_page(ctx, page);
        }
        fz_close_document_writer(ctx, writer);
    }
    fz_always(ctx)
    {
        fz_drop_document_writer(ctx, writer);
        fz_drop_document(ctx, doc);
    }
    fz_catch(ctx)
        failed = 1;
    fz_drop_context(ctx);
    if (failed != 0) {
        std::fprintf(stderr, "bench_scan: cannot make a scan of %s\n", argv[1]);
        return 1;
    }
    return 0;
}
