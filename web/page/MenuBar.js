// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu bar as a desktop one: a click or Alt and a menu's letter opens a
// menu; inside it the letter alone, Return or a click chooses an enabled item,
// the arrow keys move, Escape or a click elsewhere closes it. The check marks
// and enabled states are the settings that game control sets and reads.

// A caption's "&" marks its access key: the next letter, shown underlined.
function captionNodes(caption) {
    const at = caption.indexOf('&');
    if (at < 0) {
        return { nodes: [caption], key: null, label: caption };
    }
    const key = caption[at + 1];
    const underlined = document.createElement('u');
    underlined.textContent = key;
    return {
        nodes: [caption.slice(0, at), underlined, caption.slice(at + 2)],
        key: key.toUpperCase(),
        label: caption.slice(0, at) + caption.slice(at + 1),
    };
}

// Alt with a letter names the letter by its key code, whatever the layout
// makes of Alt.
function letterOf(event) {
    if (/^Key[A-Z]$/.test(event.code)) {
        return event.code.slice(3);
    }
    return event.key.length === 1 ? event.key.toUpperCase() : null;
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

        document.addEventListener('keydown', (event) => this.onKey(event), true);
        // A press outside an open menu closes it, and the click it makes goes
        // no further. A press that makes no click (another button, a touch
        // cancelled or swiped) must not cost the next one, so each press, key
        // (in onKey) or cancel starts afresh.
        document.addEventListener('pointerdown', (event) => {
            this.suppressClick = false;
            if (this.open && !this.open.title.contains(event.target) &&
                !this.open.list.contains(event.target)) {
                event.preventDefault();
                event.stopPropagation();
                this.suppressClick = event.button === 0;
                this.close();
            }
        }, true);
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
        window.addEventListener('blur', () => this.close());
        // A lone Alt is the page's, as the window's: Firefox would open its
        // own menu bar when Alt is let go.
        document.addEventListener('keyup', (event) => {
            if (event.key === 'Alt') {
                event.preventDefault();
            }
        }, true);
    }

    addMenu(design) {
        const index = this.menus.length;
        const title = document.createElement('div');
        const caption = captionNodes(design.caption);
        title.className = 'menu-title';
        title.id = design.name;
        title.setAttribute('role', 'menuitem');
        title.setAttribute('aria-haspopup', 'menu');
        title.setAttribute('aria-expanded', 'false');
        title.setAttribute('aria-label', caption.label);
        title.setAttribute('aria-keyshortcuts', `Alt+${caption.key}`);
        title.tabIndex = index === 0 ? 0 : -1;
        title.append(...caption.nodes);

        const list = document.createElement('div');
        list.className = 'menu';
        list.id = `${design.name}-list`;
        list.setAttribute('role', 'menu');
        list.setAttribute('aria-label', caption.label);
        list.hidden = true;
        // The list belongs to its title for assistive technology, but stands
        // beside it, so that the title's text is its caption alone.
        title.setAttribute('aria-owns', list.id);
        const slot = document.createElement('div');
        slot.className = 'menu-slot';
        slot.append(title, list);

        const menu = { title, list, key: caption.key, entries: [] };
        for (const itemDesign of design.items) {
            menu.entries.push(this.addItem(menu, itemDesign));
        }
        title.addEventListener('click', () => {
            if (this.open === menu) {
                this.close();
            } else {
                this.show(menu, -1);
            }
        });
        // A mouse moving onto another title opens its menu, as on the desktop;
        // a touch goes on to its click, which opens it in the one tap.
        title.addEventListener('pointerenter', (event) => {
            if (event.pointerType === 'mouse' && this.open && this.open !== menu) {
                this.show(menu, -1);
            }
        });
        this.menus.push(menu);
        this.element.append(slot);
    }

    addItem(menu, design) {
        const element = document.createElement('div');
        const caption = captionNodes(design.caption);
        element.className = 'menu-item';
        element.id = design.name;
        element.tabIndex = -1;
        element.setAttribute('role', design.checkable ? 'menuitemcheckbox' : 'menuitem');
        element.setAttribute('aria-label', caption.label);
        element.append(...caption.nodes);
        menu.list.append(element);
        const entry = { element, item: design.item, key: caption.key };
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

    // The focus goes back where it was when the menus closed: to the cell,
    // say, that had it.
    show(menu, active) {
        if (this.open && this.open !== menu) {
            this.hideList(this.open);
        }
        if (!this.open && !this.element.contains(document.activeElement)) {
            this.returnFocusTo = document.activeElement;
        }
        this.open = menu;
        menu.title.setAttribute('aria-expanded', 'true');
        menu.list.hidden = false;
        this.highlight(active);
        if (active < 0) {
            menu.title.focus({ preventScroll: true });
        }
    }

    hideList(menu) {
        menu.title.setAttribute('aria-expanded', 'false');
        menu.list.hidden = true;
        menu.entries.forEach((entry) => entry.element.classList.remove('active'));
    }

    close() {
        if (!this.open) {
            return;
        }
        this.hideList(this.open);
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

    // The next enabled item from `from` in direction `step`, wrapping round.
    nextEnabled(from, step) {
        const { entries } = this.open;
        for (let i = 1; i <= entries.length; ++i) {
            const index = (from + step * i + entries.length * 2) % entries.length;
            if (this.isEnabled(entries[index])) {
                return index;
            }
        }
        return -1;
    }

    activate(entry) {
        if (!this.isEnabled(entry)) {
            return;
        }
        this.close();
        this.choose(entry.item);
    }

    onKey(event) {
        this.suppressClick = false;
        // A modal dialog (the result box) keeps every key from the menus: its
        // keys reach this listener although the rest of the page is inert.
        if (document.querySelector('dialog:modal') || event.ctrlKey || event.metaKey) {
            return;
        }
        const letter = letterOf(event);
        if (event.altKey) {
            const menu = this.menus.find((m) => m.key === letter);
            if (menu) {
                event.preventDefault();
                event.stopPropagation();
                this.show(menu, -1);
                this.highlight(this.nextEnabled(-1, 1));
            } else if (event.key === 'Alt' && this.open) {
                this.close();
            }
            return;
        }
        if (!this.open) {
            // A menu title reached with Tab opens as a button does.
            const menu = this.menus.find((m) => m.title === document.activeElement);
            if (menu && ['Enter', ' ', 'ArrowDown'].includes(event.key)) {
                event.preventDefault();
                this.show(menu, -1);
                this.highlight(this.nextEnabled(-1, 1));
            }
            return;
        }
        event.preventDefault();
        event.stopPropagation();
        const menuIndex = this.menus.indexOf(this.open);
        switch (event.key) {
        case 'Escape':
            this.close();
            return;
        case 'ArrowDown':
            this.highlight(this.nextEnabled(this.active, 1));
            return;
        case 'ArrowUp':
            this.highlight(this.nextEnabled(this.active < 0 ? 0 : this.active, -1));
            return;
        case 'ArrowLeft':
        case 'ArrowRight': {
            const step = event.key === 'ArrowRight' ? 1 : -1;
            const next = this.menus[(menuIndex + step + this.menus.length) % this.menus.length];
            this.show(next, -1);
            this.highlight(this.nextEnabled(-1, 1));
            return;
        }
        case 'Enter':
        case ' ':
            if (this.active >= 0) {
                this.activate(this.open.entries[this.active]);
            }
            return;
        default: {
            // Only a letter chooses, in either case; Help has no letter of its
            // own, and any other key leaves the menu as it is.
            const entry = letter && this.open.entries.find((e) => e.key === letter);
            if (entry) {
                this.activate(entry);
            }
        }
        }
    }
}
