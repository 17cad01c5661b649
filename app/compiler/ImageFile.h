// The protection image on disk: the file "QX" in the core library's working folder, and the
// image files of older versions that go once a new image is in place.
#pragma once
#include <windows.h>

#include <cstddef>
#include <string>

inline constexpr wchar_t kImageFileName[] = L"QX";

enum class ImageFileResult
{
    Written,
    NoFolder,     // the working folder does not exist and cannot be made
    WriteFailed,  // the image could not be written or put in place; the old "QX" is as it was
};

// Writes the image as "QX" in imageFolder, once folder exists or could be made. The image goes
// into a temporary file beside "QX" first and is then moved over it, so a write that fails
// half-way never leaves a damaged or shortened image for the driver. failedPath receives the
// folder or the file that failed.
ImageFileResult WriteImageFile(const wchar_t* folder, const wchar_t* imageFolder, const BYTE* image, size_t size,
                               std::wstring* failedPath);

// Older versions kept the image as "Qvex.QXP" with data files "*.QXD": when "Qvex.QXP" is in
// the folder it is deleted, and then every "*.QXD"; without it no "*.QXD" is touched.
void DeleteObsoleteImageFiles(const wchar_t* folder);
