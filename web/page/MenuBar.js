// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu bar as a desktop one: a click or Alt and a menu's letter opens a
// menu; inside it the letter alone, Return or a click chooses an enabled item,
// the arrow keys move, Escape goes back to the menu bar, a click elsewhere
// closes it. What each key does is game control's key rules' (InputDispatcher
// carries it out here). The check marks and enabled states are the settings
// that game control sets and reads.

// A caption from the module, {before, key, after, label}: the access key's
// letter shown underlined between the text before and after it.
function captionNodes(caption) {
    if (!caption.key) {
        return [caption.label];
    }
    const underlined = document.createElement('u');
    underlined.textContent = caption.key;
    return [caption.before, underlined, caption.after];
}

export class MenuBar {
    // `design` is the menu bar from the module; `choose(item)` runs an item.
    constructor(element, design, choose) {
        this.element = element;
        this.choose = choose;
        this.menus = [];
        this.items = new Map();
        this.open = null;
        this.active = -1;
        this.suppressClick = false;
        this.returnFocusTo = null;
        design.forEach((menu) => this.addMenu(menu));

        // A press that makes no click (another button, a touch cancelled or
        // swiped) must not cost the next one, so each press (beforeInput),
        // key or cancel starts afresh.
        document.addEventListener('pointercancel', () => {
            this.suppressClick = false;
        }, true);
        document.addEventListener('click', (event) => {
            if (this.suppressClick) {
                this.suppressClick = false;
                if (!this.element.contains(event.target)) {
                    event.preventDefault();
                    event.stopPropagation();
                }
            }
        }, true);
        // The lists left for assistive technology go once the keys leave
        // the bar.
        this.element.addEventListener('focusout', (event) => {
            if (!this.element.contains(event.relatedTarget)) {
                this.menus.filter((menu) => menu !== this.open).forEach((menu) => this.hideList(menu));
            }
        });
        window.addEventListener('blur', () => {
            if (this.open) {
                this.close();
            }
        });
        // A lone Alt is the page's, as the window's: Firefox would open its
        // own menu bar when Alt is let go.
        document.addEventListener('keyup', (event) => {
            if (event.key === 'Alt') {
                event.preventDefault();
            }
        }, true);
    }

    // What the menus do first with every key and press (`event`): a press
    // outside an open menu closes it, and the click it makes goes no
    // further.
    beforeInput(event) {
        this.suppressClick = false;
        if (event.type === 'pointerdown' && this.open && !this.open.title.contains(event.target) &&
            !this.open.list.contains(event.target)) {
            event.preventDefault();
            event.stopPropagation();
            this.suppressClick = event.button === 0;
            this.close();
        }
    }

    addMenu(design) {
        const index = this.menus.length;
        const title = document.createElement('div');
        const { caption } = design;
        title.className = 'menu-title';
        title.id = design.name;
        title.setAttribute('role', 'menuitem');
        // A title tells no expanded state: a screen reader says its change
        // even on a title the keys have left, breaking into the menu beside
        // as it is read; the open menu is named as its item is reached.
        title.setAttribute('aria-haspopup', 'menu');
        title.setAttribute('aria-label', caption.label);
        title.setAttribute('aria-keyshortcuts', `Alt+${caption.key}`);
        title.tabIndex = index === 0 ? 0 : -1;
        title.append(...captionNodes(caption));

        const list = document.createElement('div');
        list.className = 'menu';
        list.id = `${design.name}-list`;
        list.setAttribute('role', 'menu');
        list.setAttribute('aria-label', caption.label);
        list.hidden = true;
        // The list stands beside its title, which it is named after and which
        // controls it: a screen reader that read it as the title's child
        // would say the title's state among the menu's ancestors as well
        // as when it changes.
        title.setAttribute('aria-controls', list.id);
        const slot = document.createElement('div');
        slot.className = 'menu-slot';
        slot.append(title, list);

        const menu = { title, list, entries: [] };
        for (const itemDesign of design.items) {
            menu.entries.push(this.addItem(menu, itemDesign));
        }
        title.addEventListener('click', () => {
            if (this.open === menu) {
                this.close();
            } else {
                this.show(index, -1);
            }
        });
        // A mouse moving onto another title opens its menu, as on the desktop;
        // a touch goes on to its click, which opens it in the one tap.
        title.addEventListener('pointerenter', (event) => {
            if (event.pointerType === 'mouse' && this.open && this.open !== menu) {
                this.show(index, -1);
            }
        });
        this.menus.push(menu);
        this.element.append(slot);
    }

    addItem(menu, design) {
        const element = document.createElement('div');
        element.className = 'menu-item';
        element.id = design.name;
        element.tabIndex = -1;
        element.setAttribute('role', design.checkable ? 'menuitemcheckbox' : 'menuitem');
        element.setAttribute('aria-label', design.caption.label);
        element.append(...captionNodes(design.caption));
        menu.list.append(element);
        const entry = { element, item: design.item };
        this.items.set(design.item.value, entry);
        this.setEnabled(design.item, design.enabled);
        if (design.checkable) {
            this.setChecked(design.item, design.checked);
        }
        element.addEventListener('click', () => this.activate(entry));
        element.addEventListener('pointermove', () => {
            this.highlight(menu.entries.indexOf(entry));
        });
        element.addEventListener('pointerleave', () => this.highlight(-1));
        return entry;
    }

    setEnabled(item, enabled) {
        this.items.get(item.value).element.setAttribute('aria-disabled', String(!enabled));
    }

    isChecked(item) {
        return this.items.get(item.value).element.getAttribute('aria-checked') === 'true';
    }

    setChecked(item, checked) {
        this.items.get(item.value).element.setAttribute('aria-checked', String(checked));
    }

    isEnabled(entry) {
        return entry.element.getAttribute('aria-disabled') !== 'true';
    }

    // The menu whose list is open, by its place on the bar, or -1.
    openMenu() {
        return this.open ? this.menus.indexOf(this.open) : -1;
    }

    // The item of the open menu that has the keys, or -1.
    activeItem() {
        return this.open ? this.active : -1;
    }

    // The title that has the focus while no list is open, or -1.
    focusedTitle() {
        return this.open ? -1 : this.menus.findIndex((menu) => menu.title === document.activeElement);
    }

    // Opens the menu at `index` with its item `active` (-1: none) having the
    // keys. The focus goes back where it was when the menus close: to the
    // cell, say, that had it.
    show(index, active) {
        const menu = this.menus[index];
        if (this.open && this.open !== menu) {
            this.leaveList(this.open);
        }
        if (!this.element.contains(document.activeElement)) {
            this.returnFocusTo = document.activeElement;
        }
        this.open = menu;
        menu.title.classList.add('open');
        menu.list.classList.remove('menu-left');
        menu.list.hidden = false;
        this.highlight(active);
        if (active < 0) {
            menu.title.focus({ preventScroll: true });
        }
    }

    // A list the keys leave for another menu or for its title goes out of
    // sight but stays for assistive technology until the menu bar lets go
    // of the keys: a screen reader says nothing of a focus that comes from
    // an item already gone, and the reader may catch up with the item only
    // after the list has closed.
    leaveList(menu) {
        menu.title.classList.remove('open');
        menu.list.classList.add('menu-left');
        menu.entries.forEach((entry) => entry.element.classList.remove('active'));
    }

    hideList(menu) {
        menu.title.classList.remove('open');
        menu.list.classList.remove('menu-left');
        menu.list.hidden = true;
        menu.entries.forEach((entry) => entry.element.classList.remove('active'));
    }

    // Back one level: the list closes and its title keeps the keys.
    backToTitle() {
        const menu = this.open;
        if (!menu) {
            return;
        }
        this.leaveList(menu);
        this.open = null;
        this.active = -1;
        menu.title.focus({ preventScroll: true });
    }

    // The keys move along the bar to the title at `index`, its list closed.
    focusTitle(index) {
        if (!this.element.contains(document.activeElement)) {
            this.returnFocusTo = document.activeElement;
        }
        this.menus[index].title.focus({ preventScroll: true });
    }

    // Every menu closes, and the focus goes back where it was.
    close() {
        this.menus.forEach((menu) => this.hideList(menu));
        this.open = null;
        this.active = -1;
        const back = this.returnFocusTo;
        this.returnFocusTo = null;
        if (this.element.contains(document.activeElement)) {
            if (back && back !== document.body && back.isConnected) {
                back.focus({ preventScroll: true });
            } else {
                document.activeElement.blur();
            }
        }
    }

    // Makes item `index` of the open menu the one with the keys, enabled or
    // not, so that a screen reader reads an unavailable item as such.
    highlight(index) {
        if (!this.open) {
            return;
        }
        this.open.entries.forEach((entry, i) => entry.element.classList.toggle('active', i === index));
        this.active = index;
        if (index >= 0) {
            this.open.entries[index].element.focus({ preventScroll: true });
        }
    }

    // The menus close, then the item's command runs.
    chooseItem(item) {
        this.close();
        this.choose(item);
    }

    activate(entry) {
        if (this.isEnabled(entry)) {
            this.chooseItem(entry.item);
        }
    }
}
