/*
 * Looks sheets up by a linear scan of a small vector whose order is insertion order, so the front
 * entry is the one to evict when either the count or the byte limit is reached.
 */
#include "preview/sheetcache.h"

#include <algorithm>

namespace vorn {

QImage SheetCache::find(long long sheet) const {
    for (const auto& [k, im] : items_)
        if (k == sheet)
            return im;
    return {};
}

bool SheetCache::contains(long long sheet) const {
    return std::any_of(items_.begin(), items_.end(), [sheet](const auto& kv) { return kv.first == sheet; });
}

void SheetCache::insert(long long sheet, QImage image) {
    auto it =
        std::find_if(items_.begin(), items_.end(), [sheet](const auto& kv) { return kv.first == sheet; });
    if (it != items_.end()) {
        it->second = std::move(image);
    } else {
        if (items_.size() >= limit_)
            items_.erase(items_.begin());
        items_.emplace_back(sheet, std::move(image));
    }
    const auto bytes = [this] {
        std::size_t n = 0;
        for (const auto& kv : items_)
            n += static_cast<std::size_t>(kv.second.sizeInBytes());
        return n;
    };
    while (items_.size() > 1 && bytes() > byte_limit_) {
        // A new sheet goes to the back, so the sheet just stored is at the front only when its
        // image was replaced in place; the next entry then goes instead. With 3, 5, 7 held and 3
        // replaced by a larger image, 5 goes first, then 7.
        const auto oldest = items_.front().first == sheet ? items_.begin() + 1 : items_.begin();
        items_.erase(oldest);
    }
}

std::vector<long long> SheetCache::keys() const {
    std::vector<long long> out;
    out.reserve(items_.size());
    for (const auto& kv : items_)
        out.push_back(kv.first);
    return out;
}

} // namespace vorn
