#pragma once

#include <stdexcept>
#include <string>

namespace zarvo {

// 31 yes/no flags in one int: the stored form of owned items, paints and a player's flags.
class BitwiseFlag final {
public:
    static constexpr int kCount = 31;

    explicit BitwiseFlag(int number = 0) : number(number) {}
    static BitwiseFlag FromInt(int number) { return BitwiseFlag(number); }
    int ToInt() const { return number; }

    bool operator[](int index) const { return number & Bit(index); }
    void Set(int index, bool value) { number = value ? number | Bit(index) : number & ~Bit(index); }
    void ResetAll() { number &= ~kAll; }

    static std::string GetBinary(int n) { return (n < 2 ? "" : GetBinary(n / 2)) + (n % 2 ? "1" : "0"); }

private:
    static constexpr int kAll = 0x7fffffff;

    static int Bit(int index) {
        if (index < 0 || index >= kCount) throw std::out_of_range("Index Out of Range");
        return 1 << index;
    }

    int number;
};

}  // namespace zarvo
