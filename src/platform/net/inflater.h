#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// Undoes a reply's gzip or deflate compression as its bytes come in. It also tells whether the stream came to
// its end: a reply cut short just after a flush decodes as far as it goes, and would otherwise pass for
// whole.
class Inflater final {
public:
    enum class Format { Gzip, Deflate };
    enum class Outcome { Going, TooLarge, Broken };

    explicit Inflater(Format format);
    ~Inflater();

    // Appends what the next `bytes` of the stream hold to `text`, which may grow to `maxBytes`.
    Outcome Add(std::string_view bytes, std::string& text, size_t maxBytes);
    // Whether the stream has ended, with nothing after it but, in gzip, further whole streams.
    bool IsWhole() const;

private:
    struct Stream;
    std::unique_ptr<Stream> stream;
};

}  // namespace platform
