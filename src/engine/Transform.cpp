/*
 * Keeps the object tree and converts positions, rotations and scales between local and world
 * space. World values are not stored: each read walks the parent links up to the root, so a change
 * to an ancestor shows at once. World writes go back through the inverse of the parent's matrix.
 * SetParent changes a child's parent link and both child lists together, and list order is sibling
 * order.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"

namespace engine {

// Composes the maps so that o acts first and this one second; the z offsets simply add.
Affine Affine::operator*(const Affine& o) const {
    Affine r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    r.tz = tz + o.tz;
    return r;
}

Affine Affine::Inverse() const {
    float det = a * d - b * c;
    Affine r;
    // A map flattened by a zero scale has no inverse. The identity is returned instead, so
    // SetPosition then stores the world point as the local one.
    if (std::fabs(det) < 1e-12f) return r;
    float inv = 1.0f / det;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // The translation is undone through the already inverted linear part: scale 2 with tx 6 gives
    // -(0.5 * 6) = -3, which takes the point 6 back to 0.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    r.tz = -tz;
    return r;
}

Affine Affine::TRS(Vec3 t, float degrees, Vec3 s) {
    Affine m;
    float rad = degrees * math::Pi / 180.0f;
    float cs = std::cos(rad), sn = std::sin(rad);
    m.a = cs * s.x;
    m.b = sn * s.x;
    m.c = -sn * s.y;
    m.d = cs * s.y;
    m.tx = t.x;
    m.ty = t.y;
    m.tz = t.z;
    return m;
}

Vec3 Transform::localPosition() const {
    if (_rect) {
        Vec2 p = _rect->AnchorReference() + _rect->anchoredPosition;
        return {p.x, p.y, _localPosition.z};
    }
    return _localPosition;
}

void Transform::SetLocalPosition(Vec3 p) {
    if (_rect) {
        // Reverses localPosition: with an anchor reference of 20, an x of 50 is stored as 30. The
        // anchored position has no z, so that stays here.
        _rect->anchoredPosition = Vec2{p.x, p.y} - _rect->AnchorReference();
        _localPosition.z = p.z;
        return;
    }
    _localPosition = p;
}

Affine Transform::LocalMatrix() const { return Affine::TRS(localPosition(), _localRotation, _localScale); }

Affine Transform::WorldMatrix() const {
    Affine m = LocalMatrix();
    for (const Transform* p = _parent; p; p = p->_parent) m = p->LocalMatrix() * m;
    return m;
}

Vec3 Transform::position() const {
    if (!_parent) return localPosition();
    return _parent->WorldMatrix().Apply(localPosition());
}

void Transform::SetPosition(Vec3 p) {
    if (!_parent) {
        SetLocalPosition(p);
        return;
    }
    SetLocalPosition(_parent->WorldMatrix().Inverse().Apply(p));
}

float Transform::rotation() const {
    float r = _localRotation;
    for (const Transform* p = _parent; p; p = p->_parent) r += p->_localRotation;
    return r;
}

// Multiplies the scales axis by axis and ignores rotation, so it is approximate for a rotated
// child under an unevenly scaled parent.
Vec3 Transform::lossyScale() const {
    Vec3 s = _localScale;
    for (const Transform* p = _parent; p; p = p->_parent) {
        s.x *= p->_localScale.x;
        s.y *= p->_localScale.y;
        s.z *= p->_localScale.z;
    }
    return s;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (parent && (parent == this || parent->IsChildOf(this))) return;  // would make a loop
    // The world values must be read before the links change, because they are computed through
    // _parent.
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec3 worldScale = lossyScale();

    if (_parent) {
        auto& siblings = _parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    _parent = parent;
    if (parent) parent->_children.push_back(this);

    // A child lives in its parent's scene.
    if (parent && parent->_gameObject->_scene != _gameObject->_scene)
        Scene::MoveSubtree(_gameObject, parent->_gameObject->_scene);

    if (worldPositionStays && !_rect) {
        SetPosition(worldPos);
        float parentRot = parent ? parent->rotation() : 0.0f;
        _localRotation = worldRot - parentRot;
        Vec3 ps = parent ? parent->lossyScale() : Vec3{1, 1, 1};
        // Divides the parent's scale out: a world scale of 2 under a parent of 4 is stored as 0.5.
        // Where the parent's axis is 0, the world value is kept to avoid dividing by zero.
        _localScale = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                       ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
    } else if (worldPositionStays && _rect) {
        SetPosition(worldPos);
    }

    bool parentActive = !parent || parent->_gameObject->activeInHierarchy();
    bool nowActive = parentActive && _gameObject->activeSelf();
    if (nowActive != _gameObject->activeInHierarchy()) GameObject::PropagateActivation(_gameObject, nowActive);
}

int Transform::GetSiblingIndex() const {
    if (!_parent) return 0;
    auto& s = _parent->_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& s = _parent->_children;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal, so the limit is the number of other siblings: with three
    // children, index 5 becomes 2 and lands last.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (!_parent) return;
    SetSiblingIndex(static_cast<int>(_parent->_children.size()));
}

Transform* Transform::Find(const std::string& path) const {
    auto slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (Transform* c : _children) {
        if (c->_gameObject->name() != head) continue;
        if (slash == std::string::npos) return c;
        // When the rest of the path is not found below this child, the search goes on, since a
        // later sibling may share the name.
        if (Transform* t = c->Find(path.substr(slash + 1))) return t;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* p = this; p; p = p->_parent)
        if (p == ancestor) return true;
    return false;
}

}  // namespace engine
