#pragma once
// The red-packet module's plain singleton: one T, made with its default constructor on first
// use and never replaced.
namespace vumo::cashRedPacket {

template <class T>
class RedPacketSingleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }
};

}  // namespace vumo::cashRedPacket
