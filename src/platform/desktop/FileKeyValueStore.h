#pragma once

#include "platform/Files.h"
#include "platform/KeyValueStore.h"

namespace platform {

/// Keeps each value in a file of its own under "values/" in the storage folder, so that any bytes can be stored
/// and damage to one value spares the others.
class FileKeyValueStore final : public KeyValueStore {
public:
    explicit FileKeyValueStore(Files& files) : files_(files) {}

    std::optional<std::string> get(const std::string& key) const override;
    bool set(const std::string& key, const std::string& value) override;

private:
    Path fileOf(const std::string& key) const;

    Files& files_;
};

} // namespace platform
