#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>

// Typed views over the elements of an XML document. Every document model is a set of small classes
// derived from these three: a node with named children, a list of typed items and a list of text
// items. All content is element text; no view converts it.
//
// A view holds its document, so a root handed out of a function keeps the whole tree alive.
// Reading a child that is not there creates it empty as the element's last child: the order of the
// elements in a written file is the order in which the program first touched them.
namespace Xml {

class Node
{
public:
    Node() = default;
    explicit Node(const QDomElement &element);

    bool isNull() const { return m_element.isNull(); }
    QDomElement element() const { return m_element; }
    QDomDocument document() const { return m_document; }

    // The element's own text; an error when the element holds child elements.
    QString text() const;
    // Replaces the content by one text node, also for an empty text.
    void setText(const QString &text) const;
    // The element as the serialiser writes it, without declaration.
    QString xml() const;

protected:
    // The first child element of that name, created empty as the last child when there is none.
    QDomElement child(const QString &name) const;
    QString childText(const QString &name) const;
    void setChildText(const QString &name, const QString &text) const;
    template<class View>
    View childView(const QString &name) const { return View(child(name)); }

private:
    QDomDocument m_document;
    QDomElement m_element;
};

// What every list offers; items are the child elements named by the item tag.
class ListBase : public Node
{
public:
    // Count() and Nodes() each walk the list: a loop over a whole list takes its items in one pass
    // from items() (or the typed all() and texts()), so that it stays linear in its length.
    QList<QDomElement> items() const;
    int Count() const;
    // The item at a 0-based index, untyped; an error when there is none.
    QDomElement Nodes(int index) const;
    void Clear() const;
    void Delete(int index) const;
    // Removes the item and returns its former index, or -1 when it is not an item of this list.
    int Remove(const QDomNode &item) const;

protected:
    ListBase(const QDomElement &element, QString itemTag);

    QDomElement appendItem() const;
    // Creates an empty item at the index (0 to Count()).
    QDomElement insertItem(int index) const;

private:
    QString m_itemTag;
};

template<class Item>
class List : public ListBase
{
public:
    // Appends an empty item and returns it.
    Item Add() const { return Item(appendItem()); }
    Item Insert(int index) const { return Item(insertItem(index)); }
    // Every item in order.
    QList<Item> all() const
    {
        QList<Item> typed;
        for (const QDomElement &item : items())
            typed.append(Item(item));
        return typed;
    }

protected:
    using ListBase::ListBase;
    Item itemAt(int index) const { return Item(Nodes(index)); }
};

class TextList : public ListBase
{
public:
    QDomElement Add(const QString &text) const;
    QDomElement Insert(int index, const QString &text) const;
    // The text of every item in order.
    QStringList texts() const;

protected:
    using ListBase::ListBase;
    QString itemText(int index) const;
};

// Binds a document's root element: creates it when the document has none; a root of another name
// is an error.
QDomElement rootElement(QDomDocument document, const QString &name);

template<class Root>
Root root(const QDomDocument &document, const QString &name)
{
    return Root(rootElement(document, name));
}

} // namespace Xml

// Declarations inside the model classes; each element name is written once, so the accessor names
// and the element names cannot drift apart.

// Get_<name> and Set_<name> of a text child.
#define TAVEX_XML_TEXT(name)                                                                       \
    QString Get_##name() const { return childText(QStringLiteral(#name)); }                        \
    void Set_##name(const QString &value) const { setChildText(QStringLiteral(#name), value); }

// Get_<name> of a complex child bound to its class.
#define TAVEX_XML_CHILD(Type, name)                                                                \
    Type Get_##name() const { return childView<Type>(QStringLiteral(#name)); }

// A node class: built over an element.
#define TAVEX_XML_NODE(Class)                                                                      \
    Class() = default;                                                                             \
    explicit Class(const QDomElement &element) : Xml::Node(element) {}

// A list class of typed items named <item>, with Get_<item>(index).
#define TAVEX_XML_LIST(Class, Item, item)                                                          \
    explicit Class(const QDomElement &element = {}) : Xml::List<Item>(element, QStringLiteral(#item)) {} \
    Item Get_##item(int index) const { return this->itemAt(index); }

// A list class of text items named <item>, with Get_<item>(index) returning the item's text.
#define TAVEX_XML_TEXT_LIST(Class, item)                                                           \
    explicit Class(const QDomElement &element = {}) : Xml::TextList(element, QStringLiteral(#item)) {} \
    QString Get_##item(int index) const { return itemText(index); }
