/*
 * Receives nlohmann's parse events and grows one ordered_json value from them. Place puts each
 * scalar or new container into one of three places: the innermost open container, the member slot
 * that key just set, or the root. open_ is a stack of containers started but not yet ended. Each
 * object on it gains a name index once it passes kIndexedFrom members, so a repeated name is found
 * without scanning. Number counts every number and swaps the ones listed in overflows_ for
 * infinities. binary and parse_error return false, which stops the parse.
 */
#include "services/json_builder.h"

#include <functional>
#include <limits>
#include <string_view>

namespace dq::services {
namespace {

// Up to this many members an object is searched member by member; beyond, it is indexed.
constexpr std::size_t kIndexedFrom = 8;

// The ordered map's operator[] looks a name up; its members by position are its vector's.
template <typename Members>
auto& MemberAt(Members& members, std::size_t position) {
    // Goes through the underlying vector's iterator, so position k is the k-th member in text
    // order; position must be below the member count.
    return *(members.begin() + static_cast<std::ptrdiff_t>(position));
}

}  // namespace

// Open addressing over the positions of an object's members, keyed by their names' hashes.
class JsonBuilder::NameIndex {
public:
    // The table starts at 64 slots, a power of two, so masking a hash gives a slot. Insert doubles
    // it before it would pass half full, so probing always ends at an empty slot.
    explicit NameIndex(const Json::object_t& members) : members_(members) {
        slots_.resize(64);
        for (std::size_t k = 0; k < members.size(); ++k) Insert(Hash(MemberAt(members, k).first), k);
    }

    static std::size_t Hash(std::string_view name) { return std::hash<std::string_view>{}(name); }

    // The position of name, or npos.
    std::size_t Find(std::string_view name, std::size_t hash) const {
        const std::size_t mask = slots_.size() - 1;
        // Linear probing from hash & mask until an empty slot; names are compared only when the
        // stored hash matches in full.
        for (std::size_t k = hash & mask; slots_[k].position != kEmpty; k = (k + 1) & mask) {
            if (slots_[k].hash == hash && MemberAt(members_, slots_[k].position).first == name)
                return slots_[k].position;
        }
        return kNotFound;
    }

    void Insert(std::size_t hash, std::size_t position) {
        // With 64 slots, the 33rd insertion sees (32 + 1) * 2 = 66 > 64 and grows to 128 first.
        if ((used_ + 1) * 2 > slots_.size()) Grow();
        Put({hash, position});
        ++used_;
    }

    static constexpr std::size_t kNotFound = std::numeric_limits<std::size_t>::max();

private:
    static constexpr std::size_t kEmpty = std::numeric_limits<std::size_t>::max();
    struct Slot {
        std::size_t hash = 0;
        std::size_t position = kEmpty;
    };

    void Put(Slot slot) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t k = slot.hash & mask;
        while (slots_[k].position != kEmpty) k = (k + 1) & mask;
        slots_[k] = slot;
    }

    void Grow() {
        // Slots depend on the mask, so every old entry is placed again by its hash in the doubled
        // table.
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        for (const Slot& slot : old)
            if (slot.position != kEmpty) Put(slot);
    }

    const Json::object_t& members_;
    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

JsonBuilder::JsonBuilder(std::vector<OverflowingNumber> overflows)
    : overflows_(std::move(overflows)) {}
JsonBuilder::~JsonBuilder() = default;

// A container pointer returned here stays valid while it is open, because values then go into it
// and its parent is not touched.
JsonBuilder::Json* JsonBuilder::Place(Json&& value) {
    if (open_.empty()) {
        root_ = std::move(value);
        return &root_;
    }
    Json& container = *open_.back().container;
    if (container.is_array()) {
        auto& elements = container.get_ref<Json::array_t&>();
        elements.push_back(std::move(value));
        return &elements.back();
    }
    *pendingMember_ = std::move(value);
    return pendingMember_;
}

bool JsonBuilder::Number(Json&& value) {
    // Every number event counts, in the same order ToStrictJson counted number tokens. overflows_
    // is in document order, so only the next entry needs checking. With overflows {2, negative},
    // the third number becomes -infinity in place of its 0.
    const std::size_t ordinal = numbers_++;
    if (nextOverflow_ < overflows_.size() && overflows_[nextOverflow_].ordinal == ordinal) {
        const bool negative = overflows_[nextOverflow_++].negative;
        const double infinity = std::numeric_limits<double>::infinity();
        Place(Json(negative ? -infinity : infinity));
        return true;
    }
    Place(std::move(value));
    return true;
}

bool JsonBuilder::null() {
    Place(Json(nullptr));
    return true;
}

bool JsonBuilder::boolean(bool value) {
    Place(Json(value));
    return true;
}

bool JsonBuilder::number_integer(number_integer_t value) { return Number(Json(value)); }
bool JsonBuilder::number_unsigned(number_unsigned_t value) { return Number(Json(value)); }
bool JsonBuilder::number_float(number_float_t value, const string_t&) { return Number(Json(value)); }

bool JsonBuilder::string(string_t& value) {
    Place(Json(std::move(value)));
    return true;
}

bool JsonBuilder::binary(binary_t&) { return false; }  // JSON text has no binary values

bool JsonBuilder::start_object(std::size_t) {
    open_.push_back({Place(Json::object()), nullptr});
    return true;
}

bool JsonBuilder::key(string_t& name) {
    Open& object = open_.back();
    auto& members = object.container->get_ref<Json::object_t&>();
    const std::size_t hash = NameIndex::Hash(name);
    std::size_t found = NameIndex::kNotFound;
    // Objects of up to kIndexedFrom members are searched by a scan. The hash is computed anyway
    // for the Insert below.
    if (object.names) {
        found = object.names->Find(name, hash);
    } else {
        for (std::size_t k = 0; k < members.size() && found == NameIndex::kNotFound; ++k)
            if (MemberAt(members, k).first == name) found = k;
    }
    if (found != NameIndex::kNotFound) {
        pendingMember_ = &MemberAt(members, found).second;  // first place, the later value
        return true;
    }
    // The ordered map's own emplace would search the members again.
    members.emplace_back(std::move(name), nullptr);
    pendingMember_ = &members.back().second;
    // The ninth member makes the index, built over all nine members; later new names are inserted
    // one at a time.
    if (object.names)
        object.names->Insert(hash, members.size() - 1);
    else if (members.size() > kIndexedFrom)
        object.names = std::make_unique<NameIndex>(members);
    return true;
}

bool JsonBuilder::end_object() {
    // Popping frees the object's name index; the built value stays in its parent.
    open_.pop_back();
    return true;
}

bool JsonBuilder::start_array(std::size_t) {
    open_.push_back({Place(Json::array()), nullptr});
    return true;
}

bool JsonBuilder::end_array() {
    open_.pop_back();
    return true;
}

bool JsonBuilder::parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    return false;
}

}  // namespace dq::services
