/* The image warper for other programs: warpers kept by handle, pixels passed as raw rows
 * (top to bottom, `stride` bytes each). One drag: BeginWarp, any number of UpdateWarp, EndWarp;
 * the region EndWarp returns is also written into the warper's own copy of the picture, and
 * the caller applies it to its copy at the given left and top. Returned pixels stay valid
 * until the next call on the same handle changes the region's size, or until ReleaseWarper.
 * All calls come from one thread. */
#ifndef IMAGE_WARPER_EXPORTS_H
#define IMAGE_WARPER_EXPORTS_H

#ifdef __cplusplus
extern "C" {
#endif

/* The smallest free handle, or -1 unless width and height are at least 1, bytes per pixel is
 * 1 to 4, stride is 0 (the default stride, a zero-filled picture) or at least width times
 * bytes per pixel, height times stride fits an int and pixels are given. */
int CreateWarper(int width, int height, int stride, int bytesPerPixel, const unsigned char *pixels);
/* Always 0; an unknown handle is ignored. */
int ReleaseWarper(int handle);
/* type: 0 translate, 1 grow, 2 shrink. */
void BeginWarp(int handle, int x, int y, int radius, int type);
/* The region at (x, y), or null when a pointer is null, the handle is unknown or no drag runs. */
unsigned char *UpdateWarp(int handle, int x, int y, int *left, int *top, int *width, int *height,
                          int *stride);
/* Ends the drag begun on the handle; null when a pointer is null or no UpdateWarp came first. */
unsigned char *EndWarp(int handle, int *left, int *top, int *width, int *height, int *stride);

#ifdef __cplusplus
}
#endif

#endif
