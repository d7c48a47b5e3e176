#pragma once
// What the start-up shows while the services come up.
namespace Scripts::Tools {

class IPreloader {
public:
    virtual ~IPreloader() = default;
    virtual void Run() = 0;
};

}  // namespace Scripts::Tools
