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
    for (auto& [k, im] : items_)
        if (k == sheet) {
            im = std::move(image);
            return;
        }
    if (items_.size() >= LIMIT)
        items_.erase(items_.begin());
    items_.emplace_back(sheet, std::move(image));
}

std::vector<long long> SheetCache::keys() const {
    std::vector<long long> out;
    out.reserve(items_.size());
    for (const auto& kv : items_)
        out.push_back(kv.first);
    return out;
}

} // namespace vorn
