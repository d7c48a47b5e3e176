#pragma once
// An outside service that needs an explicit start; the start-up sequence
// starts each and waits until it reports ready.
namespace Scripts::HaldenTools {

class IServiceInitializable {
public:
    virtual ~IServiceInitializable() = default;
    // Becomes true once the service is ready and never goes back.
    virtual bool Initialized() const = 0;
    // May return before the service is ready.
    virtual void Initialize() = 0;
};

}  // namespace Scripts::HaldenTools
