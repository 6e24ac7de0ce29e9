#pragma once
// Kept for the host's use; it carries nothing yet.
class VersionCheckUtils {
public:
    VersionCheckUtils() = default;
};
