#pragma once
// The decoded storyboard sheets of the current link, by sheet index, kept in insertion order; also the
// frames fitted from them, by tile index. Not locked: its owner guards it with the preview lock.
#include <cstddef>
#include <utility>
#include <vector>

#include <QImage>

namespace vorn {

class SheetCache {
public:
    static constexpr std::size_t LIMIT = 6;
    // Real sheets are a few megabytes; six sheets at the pixel limit would hold over half a gigabyte.
    static constexpr std::size_t BYTE_LIMIT = 256 * 1024 * 1024;

    explicit SheetCache(std::size_t byte_limit = BYTE_LIMIT, std::size_t limit = LIMIT)
        : byte_limit_(byte_limit), limit_(limit) {}

    // A stored sheet (shared, never changed after it is stored), or a null image.
    QImage find(long long sheet) const;
    bool contains(long long sheet) const;
    // Stores a sheet; when `limit` (LIMIT unless given) are held already, or the images together would pass
    // the byte limit, the ones inserted first go, however recently they were used; the sheet just stored
    // always stays. Storing an index again replaces its image in place.
    void insert(long long sheet, QImage image);
    void clear() { items_.clear(); }
    std::size_t size() const { return items_.size(); }
    // Indexes in insertion order.
    std::vector<long long> keys() const;

private:
    std::size_t byte_limit_;
    std::size_t limit_;
    std::vector<std::pair<long long, QImage>> items_;
};

} // namespace vorn
