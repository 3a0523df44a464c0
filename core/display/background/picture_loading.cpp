#include "core/display/background/picture_loading.h"

#include <windows.h>

#include <ole2.h>
#include <olectl.h>

#include <memory>
#include <span>

#include "core/display/background/bitmap_file.h"
#include "core/display/background/files.h"
#include "core/display/background/image_plugins.h"

namespace velm {
namespace {

struct InterfaceReleaser {
    void operator()(IUnknown* object) const { object->Release(); }
};
template <typename Interface>
using UniqueInterface = std::unique_ptr<Interface, InterfaceReleaser>;

// False when the file cannot be read, or the plug-ins cannot be looked for. Without a folder
// there are none.
bool OfferToPlugins(BackgroundSource& source, const std::string& pluginFolderPattern) {
    auto padded = ReadWholeFile(source.File, kPluginProbeLength);
    if (!padded) return false;
    if (pluginFolderPattern.empty()) return true;
    const auto libraries = FindFiles(pluginFolderPattern);
    if (!libraries) return false;

    const auto data = std::span(*padded).first(padded->size() - kPluginProbeLength);
    for (const std::string& library : *libraries) {
        if (const auto picture = TryImagePlugin(library, source.File, data)) {
            // When this fails the file stays empty, and loading it fails in turn.
            picture->SaveAs(source.TempFile.Path());
            source.File = source.TempFile.Path();
            break;
        }
    }
    return true;
}

UniqueInterface<IStream> CreateStreamOf(std::span<const Byte> data) {
    IStream* created = nullptr;
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &created))) return nullptr;
    UniqueInterface<IStream> stream(created);
    if (FAILED(stream->Write(data.data(), data.size(), nullptr))) return nullptr;
    stream->Seek({}, STREAM_SEEK_SET, nullptr);
    return stream;
}

UniqueInterface<IPicture> LoadOlePicture(const std::string& path) {
    const auto data = ReadWholeFile(path);
    if (!data || data->empty() || IsBrokenBmpFile(path)) return nullptr;
    const auto stream = CreateStreamOf(*data);
    void* picture = nullptr;
    if (!stream ||
        FAILED(OleLoadPicture(stream.get(), std::ssize(*data), FALSE, IID_IPicture, &picture))) {
        return nullptr;
    }
    return UniqueInterface<IPicture>(static_cast<IPicture*>(picture));
}

}  // namespace

void LoadPictureViaPlugins(BackgroundSource& source, const std::string& pluginFolderPattern) {
    if (!OfferToPlugins(source, pluginFolderPattern)) return;
    source.SetBitmap(LoadBmpFile(source.File));
    if (!source.Dc) source.Type = SourceType::PlainColor;
}

UniqueBitmap LoadPictureWithOle(const std::string& path) {
    const auto picture = LoadOlePicture(path);
    SHORT type = PICTYPE_NONE;
    OLE_HANDLE handle = 0;
    if (!picture || FAILED(picture->get_Type(&type)) || type != PICTYPE_BITMAP ||
        FAILED(picture->get_Handle(&handle))) {
        return nullptr;
    }
    // The picture object deletes its own bitmap when it is released.
    return UniqueBitmap(static_cast<HBITMAP>(
        CopyImage(LongToHandle(handle), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

}  // namespace velm
