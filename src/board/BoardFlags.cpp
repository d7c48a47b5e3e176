#include "board/BoardFlags.h"

#include "engine/Debug.h"
#include "engine/Format.h"

bool BoardFlags::IsPresettedRopes(const Rope& rope1, const Rope& rope2) {
    bool same = (rope1 == mustBeRope1 && rope2 == mustBeRope2) || (rope2 == mustBeRope1 && rope1 == mustBeRope2);
    if (same) {
        engine::Debug::Log("Lines same");
    } else {
        engine::Debug::Log(engine::Format("{0} --- {1} || {2} ---- {3} ", rope1.ToString(), rope2.ToString(),
                                          mustBeRope1.ToString(), mustBeRope2.ToString()));
        engine::Debug::Log("Lines different");
    }
    return same;
}
