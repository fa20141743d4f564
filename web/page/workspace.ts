// What the page's views share and no control shows: the loaded data, its representative values and the
// problem it came with; a data table of several columns, its chosen column and groups are still to come.
// Everything a pupil can see or change (the classes, the options) stays in its control and is read when a
// step needs it, as on the desktop.

// A data file the lesson loaded without an error. The core reads the bytes again for each view.
export interface LoadedData {
    name: string; // as chosen, which saved files take
    bytes: Uint8Array;
    texts: readonly string[]; // its values as the data list shows them, one a line
    statistics: readonly [string, string][]; // the representative values: [label, value] rows
}

// A table of named columns read from one file; groups are rows of it taken together.
export interface DataColumn {
    name: string;
    texts: readonly string[];
}

export interface DataTable {
    name: string;
    columns: readonly DataColumn[];
}

export interface Group {
    name: string;
    rows: readonly number[]; // the table's rows it takes, by their index
}

// What a view asks for while no data is loaded.
export const noDataYet = 'まず保存データを選んでください';

class Workspace {
    #data: LoadedData | null = null;
    #problem: string | null = null;
    readonly #dataListeners: (() => void)[] = [];

    // Not read yet: the table a many-column file gives, the column the views show, and its groups.
    table: DataTable | null = null;
    column: number | null = null;
    groups: readonly Group[] = [];

    get data(): LoadedData | null {
        return this.#data;
    }

    // The problem text of the last load that had one; the problem box shows it and what the pupil typed since.
    get problem(): string | null {
        return this.#problem;
    }

    // Listeners run at once, in the order they came, when a load ends.
    onDataLoaded(listener: () => void): void {
        this.#dataListeners.push(listener);
    }

    // A load ended: with its data, or with none when it failed. A problem read with it replaces the last.
    loaded(data: LoadedData | null, problem?: string): void {
        this.#data = data;
        if (problem !== undefined)
            this.#problem = problem;
        for (const listener of this.#dataListeners)
            listener();
    }
}

export const workspace = new Workspace();
