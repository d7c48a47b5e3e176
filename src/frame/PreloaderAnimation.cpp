/*
 * Switches the linked object on; an empty handle is skipped.
 */
#include "frame/PreloaderAnimation.h"

namespace Scripts::Tools {

void PreloaderAnimation::Run() {
    if (preloader) preloader->SetActive(true);
}

}  // namespace Scripts::Tools
