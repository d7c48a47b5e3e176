#pragma once
// Reports bakes to analytics: the start (and its moment, kept as
// "BakeStarted"), and the claim with how long the bake took.
class FurnaceActionListener {
public:
    FurnaceActionListener();
    ~FurnaceActionListener();
    FurnaceActionListener(const FurnaceActionListener&) = delete;
    FurnaceActionListener& operator=(const FurnaceActionListener&) = delete;

private:
    void OnStartBake();
    void OnClaim();
};
