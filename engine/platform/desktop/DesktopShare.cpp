/*
 * Replaces a share sheet with the clipboard and numbered files. The text goes first to the
 * clipboard, then to a file, and the image follows only once the text is written. Each failure
 * returns the receipt as filled so far, so it lists just the steps that worked.
 */
#include <fstream>
#include <string>
#include <system_error>

#include "engine/log/Log.hpp"
#include "engine/platform/desktop/DesktopServices.hpp"

namespace corvane {
namespace {

// The first "share/share-N.txt" that does not exist yet, so earlier shares are kept.
std::string nextShareStem(const DataFolder& folder) {
    for (int n = 1;; ++n) {
        std::string stem = "share/share-" + std::to_string(n);
        std::error_code ec;
        // With share-1.txt and share-2.txt present this returns "share/share-3". A failed lookup
        // also counts as absent and ends the search.
        if (!std::filesystem::exists(folder.root() / (stem + ".txt"), ec)) return stem;
    }
}

}  // namespace

ShareReceipt DesktopShare::share(const ShareRequest& request) {
    ShareReceipt receipt;
    std::string text = request.text;
    // Text "Hi" with link "L" becomes "Hi\nL\n"; without a link the text stays unchanged.
    if (!request.link.empty()) text += '\n' + request.link + '\n';
    receipt.textCopied = clipboard_.copy(text);
    std::string stem = nextShareStem(folder_);
    std::optional<std::filesystem::path> textFile = folder_.prepareFile(stem + ".txt");
    if (!textFile) return receipt;
    {
        std::ofstream out(*textFile, std::ios::binary);
        out << text;
        if (!out) {
            Log::error("share: cannot write {}", textFile->string());
            return receipt;
        }
    }
    Log::info("share: text written to {}", textFile->string());
    receipt.savedText = *textFile;

    if (!request.image) return receipt;
    std::error_code ec;
    // The error_code overload reports an unreadable path as false instead of throwing.
    if (!std::filesystem::is_regular_file(*request.image, ec)) {
        Log::warning("share: image {} does not exist; shared the text only", request.image->string());
        return receipt;
    }
    std::filesystem::path imageFile = folder_.root() / (stem + request.image->extension().string());
    // The number was chosen by its .txt name alone, so an image of that name may already exist;
    // without overwriting, the copy would fail.
    std::filesystem::copy_file(*request.image, imageFile, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        Log::error("share: cannot copy {} to {}: {}", request.image->string(), imageFile.string(), ec.message());
        return receipt;
    }
    Log::info("share: image written to {}", imageFile.string());
    receipt.savedImage = imageFile;
    return receipt;
}

}  // namespace corvane
