#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

// Controls of one name told apart by an index from 0. The host reaches each
// element by its index and receives the elements' events with the index of
// the element that raised them; a control raises its events the same way
// whether it stands in an array or alone.
template <typename Control>
class ControlArray
{
public:
    // Adds the next element and returns its index.
    int append(Control *control)
    {
        m_elements.append(control);
        return int(m_elements.size()) - 1;
    }

    int count() const { return int(m_elements.size()); }
    Control *at(int index) const { return m_elements.value(index); }

    // Calls handler(index) each time the element at index raises signal, for
    // every element appended so far that still exists. Ends with context's life.
    template <typename Signal, typename Handler>
    void connectEach(Signal signal, const QObject *context, Handler handler) const
    {
        for (int index = 0; index < count(); ++index) {
            if (Control *element = m_elements[index])
                QObject::connect(element, signal, context, [handler, index] { handler(index); });
        }
    }

private:
    QList<QPointer<Control>> m_elements;
};
