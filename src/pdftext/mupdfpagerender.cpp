#include "pdftext/mupdfpagerender.h"

#include <algorithm>
#include <cmath>
#include <cstring>

extern "C" {
#include <mupdf/fitz.h>
}

namespace {

struct TImageDevice {
    fz_device super;
    fz_rect page;
    double area;          // summed area of the pictures within the page
    double largestArea;   // the largest single picture's
    double dpi;
    int count;
};

void notePicture(fz_context*, fz_device* device, fz_image* image, fz_matrix ctm)
{
    auto* self = reinterpret_cast<TImageDevice*>(device);
    const fz_rect placed = fz_intersect_rect(fz_transform_rect(fz_unit_rect, ctm), self->page);
    if (fz_is_empty_rect(placed))
        return;
    const double width = placed.x1 - placed.x0;
    const double height = placed.y1 - placed.y0;
    const double area = width * height;
    self->area += area;
    self->largestArea = std::max(self->largestArea, area);
    ++self->count;
    // The picture's own pixels over its placed size, along its longer side
    // (a turned picture swaps them).
    const double pixels = std::max(image->w, image->h);
    const double inches = std::max(width, height) / 72.0;
    if (inches > 0)
        self->dpi = std::max(self->dpi, pixels / inches);
}

void fillImage(fz_context* ctx, fz_device* device, fz_image* image, fz_matrix ctm, float, fz_color_params)
{
    notePicture(ctx, device, image, ctm);
}

void fillImageMask(fz_context* ctx, fz_device* device, fz_image* image, fz_matrix ctm, fz_colorspace*,
                   const float*, float, fz_color_params)
{
    notePicture(ctx, device, image, ctm);
}

bool runImageDevice(fz_context* ctx, fz_document* doc, int index, TImageDevice* result)
{
    fz_page* volatile page = nullptr;
    fz_device* volatile device = nullptr;
    volatile bool ok = false;
    fz_var(page);
    fz_var(device);
    fz_try(ctx)
    {
        page = fz_load_page(ctx, doc, index);
        device = fz_new_device_of_size(ctx, sizeof(TImageDevice));
        auto* own = reinterpret_cast<TImageDevice*>(device);
        own->super.fill_image = fillImage;
        own->super.fill_image_mask = fillImageMask;
        own->page = fz_bound_page(ctx, page);
        own->area = 0;
        own->largestArea = 0;
        own->dpi = 0;
        own->count = 0;
        fz_run_page_contents(ctx, page, device, fz_identity, nullptr);
        fz_close_device(ctx, device);
        std::memcpy(result, own, sizeof(TImageDevice));
        ok = true;
    }
    fz_always(ctx)
    {
        fz_drop_device(ctx, device);
        fz_drop_page(ctx, page);
    }
    fz_catch(ctx)
    {
    }
    return ok;
}

fz_pixmap* drawGrey(fz_context* ctx, fz_document* doc, int index, float scale, double maxPixels)
{
    fz_page* volatile page = nullptr;
    fz_pixmap* volatile pixmap = nullptr;
    fz_var(page);
    fz_var(pixmap);
    fz_try(ctx)
    {
        page = fz_load_page(ctx, doc, index);
        const fz_rect bounds = fz_transform_rect(fz_bound_page(ctx, page), fz_scale(scale, scale));
        const double pixels = static_cast<double>(bounds.x1 - bounds.x0) * static_cast<double>(bounds.y1 - bounds.y0);
        if (!(pixels > 0) || pixels > maxPixels)
            fz_throw(ctx, FZ_ERROR_GENERIC, "page too large to draw");
        pixmap = fz_new_pixmap_from_page_contents(ctx, page, fz_scale(scale, scale), fz_device_gray(ctx), 0);
    }
    fz_always(ctx)
        fz_drop_page(ctx, page);
    fz_catch(ctx)
    {
        fz_drop_pixmap(ctx, pixmap);
        return nullptr;
    }
    return pixmap;
}

}  // namespace

TPdfPageImages MuPdfPageImages(fz_context* ctx, fz_document* doc, int index)
{
    TPdfPageImages images;
    TImageDevice device {};
    if (ctx == nullptr || doc == nullptr || !runImageDevice(ctx, doc, index, &device))
        return images;
    const double pageArea = static_cast<double>(device.page.x1 - device.page.x0) * (device.page.y1 - device.page.y0);
    images.count = device.count;
    images.dpi = device.dpi;
    if (pageArea > 0) {
        // Strips of one scanned page drawn side by side add up; a picture
        // drawn twice over itself does not count twice.
        const double covered = std::max(device.largestArea, std::min(device.area, pageArea));
        images.coverage = std::clamp(covered / pageArea, 0.0, 1.0);
    }
    return images;
}

bool MuPdfRenderGrey(fz_context* ctx, fz_document* doc, int index, double dpi, double maxPixels,
                     TGreyBitmap& bitmap)
{
    bitmap = TGreyBitmap();
    if (ctx == nullptr || doc == nullptr || !(dpi > 0))
        return false;
    fz_pixmap* pixmap = drawGrey(ctx, doc, index, static_cast<float>(dpi / 72.0), maxPixels);
    if (pixmap == nullptr)
        return false;
    const int width = fz_pixmap_width(ctx, pixmap);
    const int height = fz_pixmap_height(ctx, pixmap);
    const int stride = fz_pixmap_stride(ctx, pixmap);
    const int components = fz_pixmap_components(ctx, pixmap);
    const unsigned char* samples = fz_pixmap_samples(ctx, pixmap);
    bool ok = width > 0 && height > 0 && components == 1 && samples != nullptr;
    if (ok) {
        try {
            bitmap.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
            for (int y = 0; y < height; ++y)
                std::memcpy(bitmap.pixels.data() + static_cast<std::size_t>(y) * width,
                            samples + static_cast<std::ptrdiff_t>(y) * stride, static_cast<std::size_t>(width));
            bitmap.width = width;
            bitmap.height = height;
            bitmap.dpi = dpi;
        } catch (const std::bad_alloc&) {
            bitmap = TGreyBitmap();
            ok = false;
        }
    }
    fz_drop_pixmap(ctx, pixmap);
    // A page drawn for OCR is drawn once: the pictures decoded for it would
    // otherwise stay in the document's cache, up to 256 MB a reader thread,
    // for nothing.
    fz_empty_store(ctx);
    return ok;
}
