#pragma once

#include <optional>
#include <string>

namespace platform {

/// A few texts kept between launches, apart from the save database.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual std::optional<std::string> get(const std::string& key) const = 0;
    /// Stores at once; false if it could not be written.
    virtual bool set(const std::string& key, const std::string& value) = 0;
};

} // namespace platform
