#pragma once
// The one object of the run that implements a seam: it registers itself as it
// is made and leaves as it goes, so a window below the main window finds the
// service it needs without knowing who provides it.
template <class Seam>
class SingleInstance {
public:
    // nullptr before the provider is made and once it has begun to go.
    static Seam* instance() { return current_ ? static_cast<Seam*>(current_) : nullptr; }

protected:
    SingleInstance() { current_ = this; }
    ~SingleInstance()
    {
        if (current_ == this)
            current_ = nullptr;
    }
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

private:
    static inline SingleInstance* current_ = nullptr;
};
